"""Random sessions on a table with no record, its key numeric."""

import random_tables

NAME = "NOTHING"
INDEX = 1
SEEDS = [1, 2, 3]
CTEST_TIMEOUT = 600
build = random_tables.empty
run = random_tables.run(SEEDS, INDEX)
