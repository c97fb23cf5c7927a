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
