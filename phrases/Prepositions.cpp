#include "PhraseTable.h"

namespace {

// Tupi preposition (it follows the noun), then its Portuguese equivalents.
constexpr PhraseRule rules[] = {
    {u"Mo, Bo", u"Por, pelo, pela"},
    {u"Me, Pe", u"Por, ao"},
    {u"Supé", u"A, ao, para e também, em busca de, contra (contrariamente)"},
    {u"Sossé", u"Mais do que, em cima, pra cima, sobre, em cima de"},
    {u"Tobaké, Obaké", u"Em presença de, diante de, ante a"},
    {u"Sui", u"De, do, da"},
    {u"Supi, Upi, Rupi", u"Como, com, segundo, conforme"},
    {u"Pupê", u"Em, com, dentro de, no meio de, entre"},
    {u"Pyri", u"Perto de, junto de, com, para, em, a"},
    {u"Ressé", u"Por causa de, com, por, pelo"},
    {u"Riré, Roiré, Ré, Iré", u"Depois de, em seguida"},
};

} // namespace

const PhraseTable Prepositions{rules};
