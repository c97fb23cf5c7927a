// Prints, as JSON, what a screen reader should find in the program: each
// pick list with its entries, the box a choice writes into and the meaning the
// second entry writes there; the grammar window's heading at each part; and
// every label of every window with the text it shows. The AT-SPI test reads
// the running program and compares it with this.

#include "TestSupport.h"

#include "../app/Application.h"
#include "../app/FormRegistry.h"
#include "../app/PickList.h"
#include "../app/ResultLine.h"
#include "../phrases/ResultBox.h"
#include "../windows/HomePageNotice.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// A box that only keeps what a lookup writes into it.
class Written : public ResultBox
{
public:
    QString text;
    void setText(QStringView written) override { text = written.toString(); }
    void setShown(bool) override {}
};

// What the lookup of `entry` writes into the first box of the list's table.
QString meaningOf(const PickList &list, const QString &entry)
{
    std::array<Written, 4> boxes;
    std::array<ResultBox *, 4> targets{&boxes[0], &boxes[1], &boxes[2], &boxes[3]};
    list.table().apply(entry, std::span(targets.data(), size_t(list.table().targetCount)));
    return boxes[0].text;
}

// A list, the window it is in, and the box its choice writes first.
struct ListRow
{
    const FormWindow *window;
    const PickList *list;
    const ResultLine *box;
};

QJsonObject describe(const ListRow &row)
{
    const QStringList entries = row.list->table().entries();
    return {{QStringLiteral("window"), row.window->windowTitle()},
            {QStringLiteral("list"), row.list->accessibleName()},
            {QStringLiteral("entries"), QJsonArray::fromStringList(entries)},
            {QStringLiteral("box"), row.box->accessibleDescription()},
            {QStringLiteral("chosen"), entries.at(1)},
            {QStringLiteral("meaning"), meaningOf(*row.list, entries.at(1))}};
}

// The texts of a window's labels, in the order a screen reader walks them.
QJsonArray labelsOf(const QWidget &window)
{
    QJsonArray texts;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label));
        if (interface && interface->role() == QAccessible::StaticText)
            texts.append(label->text());
    }
    return texts;
}

// The window's horizontal lines.
qsizetype linesOf(const QWidget &window)
{
    const auto frames = window.findChildren<QFrame *>();
    return std::count_if(frames.begin(), frames.end(), [](const QFrame *frame) {
        return QLatin1String(frame->metaObject()->className()) == QLatin1String("QFrame")
               && frame->frameShape() == QFrame::HLine;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configureApplication(app);
    FormRegistry registry;

    Form1 &main = registry.instance<Form1>();
    Form9 &particles = registry.instance<Form9>();
    Form12 &affixes = registry.instance<Form12>();
    const ListRow lists[] = {
        {&main, main.Combo1, main.Text1},
        {&main, main.Combo2, main.Text1},
        {&main, main.Combo3, main.Text1},
        {&particles, particles.Combo1, particles.Text2},
        {&particles, particles.Combo2, particles.Text5},
        {&particles, particles.Combo3, particles.Text6},
        {&affixes, affixes.Combo1, affixes.Text1},
        {&affixes, affixes.Combo2, affixes.Text1},
    };
    QJsonArray listArray;
    for (const ListRow &row : lists)
        listArray.append(describe(row));

    // The grammar window as its parts are chosen one after another; it is
    // left at the last part, as the test leaves it.
    registry.show<Form6>();
    Form6 &grammar = registry.instance<Form6>();
    QJsonArray headings;
    for (QRadioButton *option : TestSupport::partOptions(grammar)) {
        option->setChecked(true);
        headings.append(grammar.Label1->text());
    }

    // Each window is heard as a frame, or a dialog where it has a dialog's
    // frame; its lines are separators.
    QJsonArray windows;
    for (const FormWindow *window : TestSupport::everyInstance(registry)) {
        const bool dialog = window->windowFlags().testFlag(Qt::Dialog);
        windows.append(
            QJsonObject{{QStringLiteral("title"), window->windowTitle()},
                        {QStringLiteral("role"), dialog ? QStringLiteral("dialog") : QStringLiteral("frame")},
                        {QStringLiteral("lines"), int(linesOf(*window))},
                        {QStringLiteral("labels"), labelsOf(*window)}});
    }

    // The home-page notice, read while it is open: an alert.
    QTimer::singleShot(0, &app, [&windows] {
        QWidget *notice = QApplication::activeModalWidget();
        windows.append(QJsonObject{{QStringLiteral("title"), notice->windowTitle()},
                                   {QStringLiteral("role"), QStringLiteral("alert")},
                                   {QStringLiteral("lines"), 0},
                                   {QStringLiteral("labels"), labelsOf(*notice)}});
        notice->close();
    });
    showHomePageNotice(&main);

    const QJsonObject all{{QStringLiteral("lists"), listArray},
                          {QStringLiteral("headings"), headings},
                          {QStringLiteral("windows"), windows}};
    std::fputs(QJsonDocument(all).toJson().constData(), stdout);
    return 0;
}
