#include "Course.h"

#include <algorithm>

namespace {

constexpr QStringView headings[] = {
#include "CourseHeadings.inc"
};

constexpr QStringView bodies[] = {
#include "GrammarTexts.inc"
};

static_assert(std::size(headings) == 8 && std::size(bodies) == 8, "a heading and a body for each part");

// A part takes its heading and body from the texts above, by its number.
constexpr GrammarPart part(int number, Companion companion, bool previousEnabled, bool nextEnabled)
{
    return {number, headings[number - 1], companion, previousEnabled, nextEnabled, bodies[number - 1]};
}

} // namespace

// Part, the window it shows beside the course, whether Anterior and Próximo
// are enabled.
// clang-format off
constexpr std::array<GrammarPart, 8> GrammarCourse{
    part(1, Companion::None,        false, true),
    part(2, Companion::None,        true,  true),
    part(3, Companion::Examples,    true,  true),
    part(4, Companion::None,        true,  true),
    part(5, Companion::Conjugation, true,  true),
    part(6, Companion::None,        true,  true),
    part(7, Companion::Particles,   true,  true),
    part(8, Companion::Affixes,     true,  false),
};
// clang-format on

constexpr std::array<QStringView, 5> CompositionExamples{
#include "CompositionExamples.inc"
};

constexpr std::array<QStringView, 2> ConjugationColumns{
#include "ConjugationColumns.inc"
};

namespace {

constexpr bool numberedByPlace()
{
    for (size_t i = 0; i < GrammarCourse.size(); ++i) {
        if (GrammarCourse[i].number != int(i) + 1)
            return false;
    }
    return true;
}

// Anterior is disabled on the first part only, Próximo on the last only.
constexpr bool navigationAtTheEndsOnly()
{
    for (size_t i = 0; i < GrammarCourse.size(); ++i) {
        if (GrammarCourse[i].previousEnabled != (i > 0)
            || GrammarCourse[i].nextEnabled != (i + 1 < GrammarCourse.size()))
            return false;
    }
    return true;
}

constexpr bool shownByOnePart(Companion window)
{
    return std::count_if(GrammarCourse.begin(), GrammarCourse.end(),
                         [window](const GrammarPart &p) { return p.companion == window; })
           == 1;
}

// An array with fewer rows than its size would fill the rest with empty texts.
template<size_t size>
constexpr bool noneEmpty(const std::array<QStringView, size> &texts)
{
    return std::none_of(texts.begin(), texts.end(), [](QStringView text) { return text.isEmpty(); });
}

static_assert(numberedByPlace(), "each part's number is its place in the course");
static_assert(noneEmpty(CompositionExamples) && noneEmpty(ConjugationColumns),
              "a text for every caption and column");
static_assert(navigationAtTheEndsOnly());
static_assert(shownByOnePart(Companion::Examples) && shownByOnePart(Companion::Conjugation)
              && shownByOnePart(Companion::Particles) && shownByOnePart(Companion::Affixes));
static_assert(GrammarCourse[7].body.isEmpty(), "part 8's content is the prefixes and suffixes window");

} // namespace
