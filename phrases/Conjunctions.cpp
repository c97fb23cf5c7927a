#include "PhraseTable.h"

namespace {

constexpr PhraseRule rules[] = {
    {u"Saê, Reme, Mahy", u"Se, como, porque, quando"},
    {u"Assui, Upité", u"Logo, portanto, assim que"},
    {u"Te, Aé, Nde", u"Mas, antes, finalmente, senão, ante"},
    {u"Coytê", u"Então, depois disso"},
    {u"Coty, Anjé", u"Até, até que"},
    {u"Anhê", u"Pois, assim é"},
};

} // namespace

const PhraseTable Conjunctions{rules};
