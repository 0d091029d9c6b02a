"""A Polish table whose header names no code page (byte 29 = 0), its code
page chosen with --codepage cp852: the names as cp852 reads them, in Polish
order, a Polish name sought and added, and a character cp852 cannot hold
refused."""

import national_table

NAME = "KLIENCI"
INDEX = national_table.INDEX
OPTIONS = ["--codepage", "cp852"]
IN_ORDER = ["Adam", "Cezary", "Ćwik", "Lech", "Łukasz", "Zenon", "Żaneta"]


def build(test, source_dir):
    national_table.build(test, "cp852", 0x00,
                         ["Żaneta", "Lech", "Zenon", "Łukasz", "Adam", "Ćwik", "Cezary"])


def run(test):
    national_table.run(test, "cp852", IN_ORDER, seek="Łukasz", typed="Żółć ł",
                       refused=("Cena 5€", "Cena 5"))
