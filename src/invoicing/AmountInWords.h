#pragma once

#include "core/Money.h"

#include <QString>

// Amounts written out in words, as documents print them under "Słownie:"
// and "In words:". The amount is taken without its sign and rounded half up
// to whole grosze (cents) first; the grosze follow as "NN/100".

// Polish, by Polish grammar: "jeden złoty 00/100", "dwa złote 00/100",
// "pięć złotych 00/100", "dwadzieścia dwa tysiące złotych 00/100",
// "jeden tysiąc jeden złotych 00/100", "jeden milion dwieście trzydzieści
// cztery tysiące pięćset sześćdziesiąt siedem złotych 89/100",
// "zero złotych 00/100". An empty currency means the złoty; any other
// currency word follows the number unchanged, for every number, without
// blanks around it: "dwanaście EUR 50/100". Groups up to "bilion" cover
// the whole range of Money.
QString liczbanaslownie(const QString &currency, Money amount);

// English, lower case, words spaced and tens hyphenated: "one thousand two
// hundred thirty-four 56/100", "forty 00/100". A currency text, when given,
// follows the number: "twelve EUR 50/100".
QString AmountInWordsEN(const QString &currency, Money amount);
