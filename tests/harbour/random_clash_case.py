"""Random sessions on a table whose fields are named as the program's own variables (OK, MESSAGE, MENU_SEL, ...)."""

import random_tables

NAME = "CLASH"
INDEX = 1
SEEDS = [1, 2, 3]
CTEST_TIMEOUT = 600
build = random_tables.clash
run = random_tables.run(SEEDS, INDEX)
