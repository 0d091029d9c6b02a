"""Random sessions on the sample database, checked against a model of it."""

import random_tables

NAME = "CUSTOMER"
INDEX = 1
SEEDS = [1, 2, 3]
CTEST_TIMEOUT = 600
build = random_tables.sample
run = random_tables.run(SEEDS, INDEX)
