"""Random sessions on the fifty-field table of every type letter and four memo fields."""

import random_tables

NAME = "ALLTYPES"
INDEX = 25
SEEDS = [1, 2, 3, 4]
CTEST_TIMEOUT = 600
build = random_tables.alltypes
run = random_tables.run(SEEDS, INDEX)
