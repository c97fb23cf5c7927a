#include "PhraseTable.h"

namespace {

constexpr bool shown = true;
constexpr bool hidden = false;

// Key; whether the second, third and fourth boxes are shown; then the texts
// written from the first box on. A rule shows exactly the boxes it writes.
// One rule per line, as the table reads.
// clang-format off
constexpr PhraseRule rules[] = {
    {u"Mo, Mbo", {shown, hidden, hidden},
     {u"Sema = Sair; Mossema = Fazer sair, enxotar", u"Acuba = Quente; Moacuba = Aquecer"}},
    {u"Ro, No", {shown, hidden, hidden},
     {u"Sema = Sair; Nossema = Sair com, retirar", u"Kéra = Dormir; Rokéra = Dormir com"}},
    {u"Poro, Moro", {shown, shown, hidden},
     {u"Sema = Sair; Morossema = Sair, saída de gente", u"Pissyca = Apanhar; Poropissyca = Apanhar gente",
      u"Aussuba = Amar; Moraussuba = Amar os outros, amor"}},
    {u"T, S", {shown, shown, shown},
     {u"Obá = Rosto; Tobá = Rosto de gente", u"Obá = Rosto; Sobá = Rosto de coisa (bicho)",
      u"Mbiú = Comida; Tembiú = Comida de gente", u"Mbiú = Comida; Sembiú = Comida de animal"}},
    {u"Je", {hidden, hidden, hidden}, {u"Moúba = Acomodar; Jemoúba = Acomodar-se"}},
    {u"Nhe", {hidden, hidden, hidden}, {u"Mima = Esconder; Nhemima = Esconder-se"}},
    {u"Jo", {hidden, hidden, hidden}, {u"Aussuba = Amar; Joaussuba = Amarem-se (uns aos outros)"}},
    {u"Nho", {hidden, hidden, hidden}, {u"Mima = Esconder; Nhomima = Esconderem-se"}},
    {u"Mi", {hidden, hidden, hidden}, {u"Mboé = Ensinar; Mimboé = Ensinado"}},
    {u"Mbi", {hidden, hidden, hidden}, {u"Ú = Comer; Mbiú = Comido"}},
};
// clang-format on

} // namespace

const PhraseTable Prefixes{rules, 4, 3};
