"""Random sessions on a Visual FoxPro table with I, B, T, Y and memo fields."""

import random_tables

NAME = "VFPITEMS"
INDEX = 1
SEEDS = [1, 2, 3]
CTEST_TIMEOUT = 600
build = random_tables.visual_foxpro
run = random_tables.run(SEEDS, INDEX)
