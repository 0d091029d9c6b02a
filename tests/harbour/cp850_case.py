"""A German cp850 table (header byte 29 = 0x10): the names as cp850 reads
them, in German order, a name with national letters sought and added, and
the euro sign, which cp850 cannot hold, refused."""

import national_table

NAME = "KUNDEN"
INDEX = national_table.INDEX
# The order a German code page gives: the umlauts sort with their vowels.
IN_ORDER = ["Adams", "Ärger", "Mueller", "Muñoz", "Müller", "Öztürk", "Søren Østergård", "Zander"]


def build(test, source_dir):
    national_table.build(test, "cp850", 0x10,
                         ["Zander", "Müller", "Adams", "Søren Østergård", "Öztürk", "Mueller",
                          "Ärger", "Muñoz"])


def run(test):
    national_table.run(test, "cp850", IN_ORDER, seek="Müller", typed="Århus ø é",
                       refused=("Preis 5€", "Preis 5"))
