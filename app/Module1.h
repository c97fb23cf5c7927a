#pragma once

#include <QMargins>

class QWidget;

// The centring module. It keeps the name the program's design gives it, as
// the windows keep theirs (`Form1` … `Form12`) and the controls theirs
// (`Combo1`, `Text1` …): the design's names are used throughout, so that the
// design and the code read alike.
namespace Module1 {

struct Position
{
    float left;
    float top;
};

// Where a window of the given outer size goes on a screen of the given size,
// all in twips: half the difference each way, in floating point, neither
// rounded nor clamped. A window larger than the screen overhangs both sides
// equally, with a negative edge.
constexpr Position centeredPosition(float screenWidth, float screenHeight, float windowWidth,
                                    float windowHeight)
{
    return {(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
}

// Moves the window to the middle of its screen (the whole screen, task bar
// included). The window's outer size includes its frame. Before the window is
// first shown its frame is not known: the frame of our windows seen so far
// stands in for it, or, for the first window, the frame the window manager
// says it will give. Should the real frame differ when the window is first
// exposed, the window is centred once more.
void CenterOnScreen(QWidget &window);

// The frame the window manager puts around our windows, as last seen.
QMargins expectedFrame();

} // namespace Module1
