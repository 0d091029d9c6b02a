"""A Russian cp866 table (header byte 29 = 0x65): the names as cp866 reads
them, in Russian order, a Cyrillic name sought and an added one with ё
(cp866's byte F1) and Ж (86), and a character cp866 cannot hold refused."""

import national_table

NAME = "KLIENTY"
INDEX = national_table.INDEX
IN_ORDER = ["Абрамов", "Борисов", "Жуков", "Иванов", "Петров", "Яковлев"]


def build(test, source_dir):
    national_table.build(test, "cp866", 0x65,
                         ["Петров", "Яковлев", "Абрамов", "Иванов", "Жуков", "Борисов"])


def run(test):
    national_table.run(test, "cp866", IN_ORDER, seek="Иванов", typed="Жёлудев",
                       refused=("Цена 5€", "Цена 5"))
