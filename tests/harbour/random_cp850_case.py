"""Random sessions on a dBASE III table in code page 850, with national letters typed."""

import random_tables

NAME = "KUNDE850"
INDEX = 1
SEEDS = [1, 2, 3]
CTEST_TIMEOUT = 600
build = random_tables.cp850
run = random_tables.run(SEEDS, INDEX)
