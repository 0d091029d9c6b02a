"""Random sessions on a table in lower-case file names whose keys repeat and are blank."""

import random_tables

NAME = "PARTS"
INDEX = 1
SEEDS = [1, 2, 3]
CTEST_TIMEOUT = 600
build = random_tables.lower_case_duplicates
run = random_tables.run(SEEDS, INDEX)
