#include "PhraseTable.h"

namespace {

// Number, then its Tupi rendering with a Portuguese explanation.
constexpr PhraseRule rules[] = {
    {u"1", u"ojepé iepé (ele sozinho)"},
    {u"2", u"mocõi mocoin (fazer um par)"},
    {u"3", u"mossapyr mossapira (fazer triângulo, ou vértice, ou bico)"},
    {u"4", u"irundyc irundi (fazer pares)"},
    {u"5", u"xe pó ambó (a mão, com cinco dedos)"},
    {u"10", u"mocõi pó (um par de mãos)"},
    {u"11", u"mocõi pó ojepé"},
    {u"20", u"xepó xepy (mãos e pés)"},
    {u"21", u"xepó xepy ojepé"},
    {u"22", u"xepó xepy mocõi"},
};

} // namespace

const PhraseTable Numerals{rules};
