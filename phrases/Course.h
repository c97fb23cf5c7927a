#pragma once

#include <QStringView>

#include <array>

// The window that a part of the course shows beside the grammar window, all
// the others being hidden.
enum class Companion { None, Examples, Conjugation, Particles, Affixes };

// One part of the grammar course: everything that choosing it sets.
struct GrammarPart
{
    int number;
    QStringView heading;
    Companion companion;
    bool previousEnabled; // Anterior
    bool nextEnabled; // Próximo
    QStringView body;
};

// The eight parts in course order: a constant, like the phrase tables.
extern const std::array<GrammarPart, 8> GrammarCourse;

// The fixed texts of two companion windows: the word-composition examples'
// five captions (Label1 to Label5) and the conjugated verb's two columns
// (Portuguese, then Tupi).
extern const std::array<QStringView, 5> CompositionExamples;
extern const std::array<QStringView, 2> ConjugationColumns;
