#include "PhraseTable.h"

namespace {

constexpr bool shown = true;
constexpr bool hidden = false;

// Key; whether the second, third and fourth boxes are shown; then the texts
// written from the first box on. A rule shows exactly the boxes it writes.
// One rule per line, as the table reads.
// clang-format off
constexpr PhraseRule rules[] = {
    {u"Sara, Ara", {shown, shown, hidden},
     {u"Tyma = Enterrar; Tymbara = O que enterra", u"Poia = Alimentar; Poitára = O que alimenta",
      u"Potara = Querer; Potassara = O que quer"}},
    {u"Bora, Pora", {shown, hidden, hidden},
     {u"Canhema = Fugir; Canhembora = Fujão", u"Py = Pé; Pypora = Pegada"}},
    {u"Saba, Aba", {shown, shown, hidden},
     {u"Tyma = Enterrar; Tymbaba = Lugar de enterrar", u"Poranga = Belo; Porangaba = Beleza",
      u"Jucá = Matar; Jucassaba = Matador, ação de matar"}},
    {u"Suara, Suera, Tyba", {shown, shown, hidden},
     {u"Pope = Na mão; Popessuara = O que está na mão", u"Atá = Andar; Atassuera = O que anda, ambulante",
      u"Arassá = Araçá; Arassatyba = Araçazal (muito araçá)"}},
    {u"Rama, Ama", {shown, hidden, hidden},
     {u"Mena = Marido; Menama = Futuro marido", u"Jucapyra = Morto; Jucapyrama = Que será morto"}},
    {u"Puera, Buera", {shown, hidden, hidden},
     {u"Mena = Marido; Menduera = O que foi marido", u"Monhangara = O que faz; Monhangaruera = O que fez"}},
    {u"Eyma", {shown, hidden, hidden},
     {u"Poranga = Belo; Porangueyma = Não belo, feio", u"Pajerama = Futuro pajé; Pajerameyma = O que não será pajé"}},
};
// clang-format on

} // namespace

const PhraseTable Suffixes{rules, 4, 3};
