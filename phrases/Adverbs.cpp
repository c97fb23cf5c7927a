#include "PhraseTable.h"

namespace {

// "Cori" and "Cori coeme" are different keys: keys are compared whole.
constexpr PhraseRule rules[] = {
    {u"Ecatú", u"Bem"},
    {u"Poxy", u"Mal"},
    {u"Pucu", u"Longo"},
    {u"Atã", u"Forte"},
    {u"Ikê, Kê", u"Aqui"},
    {u"Apê, Apuê", u"Longe"},
    {u"Umá", u"Onde"},
    {u"Ybaté, Áribo", u"Em cima, no alto"},
    {u"Mairarê, Oirandé, Oirã", u"Amanhã"},
    {u"Umã", u"Já"},
    {u"Cori", u"Hoje, logo mais"},
    {u"Cori coeme", u"Amanhã de manhã"},
    {u"Ariry", u"Depois"},
    {u"Cuessé", u"Ontem"},
    {u"Retê", u"Demais"},
    {u"Nhóte, Nitio, Mbaê", u"Nada"},
    {u"Nhum", u"Só"},
};

} // namespace

const PhraseTable Adverbs{rules};
