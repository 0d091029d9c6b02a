"""Random sessions of the shared program on the sample database, two copies
at once: each action one copy's, some taken while the other holds a record
in its Edit form."""

import random_tables

NAME = "CUSTOMER"
INDEX = 1
OPTIONS = ("--shared",)
SEEDS = [1, 2, 3]
CTEST_TIMEOUT = 600
build = random_tables.sample
run = random_tables.run(SEEDS, INDEX, copies=2)
