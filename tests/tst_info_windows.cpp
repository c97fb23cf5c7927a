#include "Expected.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "../app/FormRegistry.h"
#include "../app/Module1.h"
#include "../app/ProgramIcon.h"
#include "../app/ResultLine.h"
#include "../app/TextBox.h"
#include "../app/Twips.h"
#include "../windows/HomePageNotice.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <functional>

namespace {

using TestSupport::centreFor;
using TestSupport::key;
using TestSupport::near;
using TestSupport::Window;

QPushButton *okOf(QWidget *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("Command1"));
}

const Window about = Window::of<Form2>();
const Window suggestions = Window::of<Form3>();
const Window others = Window::of<Form4>();
const Window alphabet = Window::of<Form5>();

// The windows the main window opens on their own, each with the key that
// opens it there: Alt+F for the alphabet, Ctrl and a letter for the windows
// of the Ajuda menu.
struct Opener
{
    Window window;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
};

const Opener openers[] = {
    {about, Qt::Key_S, Qt::ControlModifier},
    {suggestions, Qt::Key_U, Qt::ControlModifier},
    {others, Qt::Key_O, Qt::ControlModifier},
    {alphabet, Qt::Key_F, Qt::AltModifier},
};

void addFormColumn()
{
    QTest::addColumn<Window>("form");
}

// One row per window of the Ajuda menu and the alphabet window.
void addWindowRows()
{
    addFormColumn();
    for (const Opener &opener : openers)
        QTest::newRow(qPrintable(opener.window.name())) << opener.window;
}

} // namespace

// The alphabet, about, suggestions and other-programs windows and the
// home-page notice, driven from the main window with real key and mouse
// events.
class TestInfoWindows : public QObject
{
    Q_OBJECT

    FormRegistry *registry = nullptr;
    Form1 *w = nullptr;

    // A key in the main window; with a letter, the key opens the Ajuda menu
    // and the letter chooses its item.
    void choose(Qt::Key pressed, Qt::KeyboardModifiers modifiers, Qt::Key letter = Qt::Key_unknown)
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        key(pressed, modifiers);
        if (letter == Qt::Key_unknown)
            return;
        QTRY_VERIFY(w->ajuda->isVisible());
        QTest::keyClick(w->ajuda, letter);
    }

    // Opens a window with its key and waits until it is the active window.
    void open(const Window &form)
    {
        const Opener *opener = std::find_if(std::begin(openers), std::end(openers),
                                            [&](const Opener &o) { return o.window == form; });
        QVERIFY(opener != std::end(openers));
        CHECK(choose(opener->key, opener->modifier));
        FormWindow *window = form.existing(*registry);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Opens the window F and gives it.
    template<class F>
    void open(F *&window)
    {
        window = nullptr;
        CHECK(open(Window::of<F>()));
        window = registry->existing<F>();
    }

    // Runs the check once the notice is up, from inside its event loop.
    void whenNoticeShows(std::function<void(QMessageBox *)> check)
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, check] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                poll->stop();
                check(box);
            }
        });
        poll->start(10);
    }

    // Drags the mouse across the whole label, which selects all its text,
    // then copies with Ctrl+C and gives what the clipboard holds.
    static void selectAndCopy(QLabel *label, QString &copied)
    {
        QGuiApplication::clipboard()->clear();
        const int middle = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(label, QPoint(label->width() / 2, middle));
        QTest::mouseMove(label, QPoint(label->width() - 1, middle));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, middle));
        QCOMPARE(label->selectedText(), label->text());
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
    }

    // Selects the whole of the focused label's text with the keys given (in
    // Qt's names), as a user does, then copies it with Ctrl+C and gives what
    // the clipboard holds.
    static void copyWithKeys(QLabel *label, const QStringList &selection, QString &copied)
    {
        QGuiApplication::clipboard()->clear();
        QVERIFY(!label->hasSelectedText());
        for (const QString &keys : selection)
            QTest::keySequence(label, QKeySequence(keys, QKeySequence::PortableText));
        QCOMPARE(label->selectedText(), label->text());
        key(Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
    }

    // Opens the label's context menu with a right click, sent to its window
    // as the window system delivers it, gives the menu's items as they read,
    // and copies the label's selection with "Copiar".
    static void copyFromContextMenu(QLabel *label, QStringList &items, QString &copied)
    {
        QGuiApplication::clipboard()->clear();
        const QPoint middle(label->width() / 2, label->height() / 2);
        QTest::mouseClick(label->window()->windowHandle(), Qt::RightButton, {},
                          label->mapTo(label->window(), middle));
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const auto closeMenu = qScopeGuard([menu] { menu->close(); });
        QAction *copy = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            items << TestSupport::shownCaption(action->text()).section(u'\t', 0, 0);
            if (items.last() == QLatin1String("Copiar"))
                copy = action;
        }
        QVERIFY(copy);
        QVERIFY(copy->isEnabled());
        copy->trigger();
        copied = QGuiApplication::clipboard()->text();
    }

private slots:
    void init() { TestSupport::startWith(registry, w); }

    void cleanup()
    {
        TestSupport::stop(registry);
        w = nullptr;
    }

    void menuOpensOneInstance_data()
    {
        addFormColumn();
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("letter");
        const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier, none = Qt::Key_unknown;
        QTest::newRow("Ctrl+S") << about << int(Qt::Key_S) << ctrl << none;
        QTest::newRow("Ajuda > Sobre") << about << int(Qt::Key_U) << alt << int(Qt::Key_S);
        QTest::newRow("Ctrl+U") << suggestions << int(Qt::Key_U) << ctrl << none;
        QTest::newRow("Ajuda > Sugestões") << suggestions << int(Qt::Key_U) << alt << int(Qt::Key_U);
        QTest::newRow("Ctrl+O") << others << int(Qt::Key_O) << ctrl << none;
        QTest::newRow("Ajuda > Outros Programas") << others << int(Qt::Key_U) << alt << int(Qt::Key_O);
        QTest::newRow("Al&fabeto") << alphabet << int(Qt::Key_F) << alt << none;
    }

    void menuOpensOneInstance()
    {
        QFETCH(Window, form);
        QFETCH(int, pressed);
        QFETCH(int, modifiers);
        QFETCH(int, letter);
        CHECK(choose(Qt::Key(pressed), Qt::KeyboardModifiers(modifiers), Qt::Key(letter)));
        FormWindow *window = form.existing(*registry);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), form.name());
        for (const Opener &other : openers) {
            if (!(other.window == form))
                QVERIFY2(!other.window.existing(*registry), qPrintable(other.window.name()));
        }

        // Choosing it again keeps the one window where the user put it.
        window->move(window->pos() + QPoint(37, 23));
        const QPoint moved = window->pos();
        CHECK(choose(Qt::Key(pressed), Qt::KeyboardModifiers(modifiers), Qt::Key(letter)));
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(form.existing(*registry), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), moved);
        QCOMPARE(form.instancesAlive(), 1);
    }

    void okHidesAndReopeningKeepsPlace_data() { addWindowRows(); }

    void okHidesAndReopeningKeepsPlace()
    {
        QFETCH(Window, form);
        CHECK(open(form));
        FormWindow *window = form.existing(*registry);
        window->move(window->pos() + QPoint(-41, 17));
        const QPoint moved = window->pos();
        QTest::mouseClick(okOf(window), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(form.existing(*registry), window);

        CHECK(open(form));
        QCOMPARE(form.existing(*registry), window);
        QCOMPARE(window->pos(), moved);
        QCOMPARE(form.instancesAlive(), 1);
    }

    void alphabetKeepsScrollAndSelection()
    {
        Form5 *window;
        CHECK(open(window));
        QScrollBar *scroll = window->Text1->verticalScrollBar();
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(QApplication::focusWidget(), window->Text1);
        key(Qt::Key_PageDown);
        key(Qt::Key_PageDown);
        key(Qt::Key_Down, Qt::ShiftModifier);
        key(Qt::Key_Down, Qt::ShiftModifier);
        const int scrolled = scroll->value();
        const QString selected = window->Text1->textCursor().selectedText();
        QVERIFY(scrolled > 0);
        QVERIFY(!selected.isEmpty());

        // Choosing Alfabeto while the window is up changes nothing.
        CHECK(choose(Qt::Key_F, Qt::AltModifier));
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(scroll->value(), scrolled);

        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        Form5 *reopened;
        CHECK(open(reopened));
        QCOMPARE(reopened, window);
        QCOMPARE(scroll->value(), scrolled);
        QCOMPARE(window->Text1->textCursor().selectedText(), selected);
        QCOMPARE(window->Text1->text(), Form5::alphabetText.toString());
    }

    void closeBoxGivesFreshCentredInstance_data() { addWindowRows(); }

    void closeBoxGivesFreshCentredInstance()
    {
        QFETCH(Window, form);
        CHECK(open(form));
        QPointer<FormWindow> window = form.existing(*registry);
        QVERIFY(near(window->pos(), centreFor(*window)));
        const QPoint centred = window->pos();
        window->move(window->pos() + QPoint(50, -30));
        if (auto *alphabet = qobject_cast<Form5 *>(window)) {
            key(Qt::Key_End, Qt::ControlModifier);
            key(Qt::Key_Up, Qt::ShiftModifier);
            QVERIFY(alphabet->Text1->verticalScrollBar()->value() > 0);
        }

        window->close();
        QVERIFY(!form.existing(*registry));
        QTRY_VERIFY(window.isNull());

        CHECK(open(form));
        FormWindow *fresh = form.existing(*registry);
        QTRY_COMPARE(fresh->pos(), centred);
        QCOMPARE(form.instancesAlive(), 1);
        if (auto *alphabet = qobject_cast<Form5 *>(fresh)) {
            QCOMPARE(alphabet->Text1->verticalScrollBar()->value(), 0);
            QVERIFY(!alphabet->Text1->textCursor().hasSelection());
            QCOMPARE(alphabet->Text1->textCursor().position(), 0);
        }
    }

    // The focus on opening, then the keys: Esc never closes the window, and
    // Enter presses OK only while OK has the focus.
    void focusAndKeys_data()
    {
        addFormColumn();
        QTest::addColumn<QString>("first");
        QTest::newRow("Form2") << about << "Command1";
        QTest::newRow("Form3") << suggestions << "Command1";
        QTest::newRow("Form4") << others << "Command1";
        QTest::newRow("Form5") << alphabet << "Text1";
    }

    void focusAndKeys()
    {
        QFETCH(Window, form);
        QFETCH(QString, first);
        CHECK(open(form));
        FormWindow *window = form.existing(*registry);
        QPushButton *ok = okOf(window);
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), first);

        key(Qt::Key_Escape);
        QVERIFY(window->isVisible());
        if (first != QLatin1String("Command1")) {
            QVERIFY(!ok->isDefault());
            key(Qt::Key_Return);
            key(Qt::Key_Enter, Qt::KeypadModifier);
            key(Qt::Key_Escape);
            QVERIFY(window->isVisible());
            if (auto *alphabet = qobject_cast<Form5 *>(window)) {
                QTest::keyClicks(alphabet->Text1, "abc");
                key(Qt::Key_Backspace);
                QCOMPARE(alphabet->Text1->text(), Form5::alphabetText.toString());
            }
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ok);
            key(Qt::Key_Escape);
            QVERIFY(window->isVisible());
        }
        key(Qt::Key_Return);
        QVERIFY(!window->isVisible());
        QCOMPARE(form.existing(*registry), window);
    }

    void captions_data()
    {
        addFormColumn();
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        const QString title;
        // clang-format off
        QTest::newRow("Form2 title") << about << title << "Zelvorim 3.0.2";
        QTest::newRow("Form2 Label1") << about << "Label1" << "Zelvorim®  3.0.2";
        QTest::newRow("Form2 Label2") << about << "Label2" << "Ardovane";
        QTest::newRow("Form2 Label4") << about << "Label4" << "01/02/2001";
        QTest::newRow("Form2 Command1") << about << "Command1" << "&OK";
        QTest::newRow("Form3 title") << suggestions << title << "Zelvorim  3.0.2";
        QTest::newRow("Form3 Label1") << suggestions << "Label1" << "Sugestões ou dúvidas, mande um e-mail para";
        QTest::newRow("Form3 Label2") << suggestions << "Label2" << "zelvorim@example.org";
        QTest::newRow("Form3 Command1") << suggestions << "Command1" << "&OK";
        QTest::newRow("Form4 title") << others << title << "Zelvorim  3.0.2";
        QTest::newRow("Form4 Label1") << others << "Label1" << "Na Brunelha Home Page, você ainda poderá encontrar:";
        QTest::newRow("Form4 Label2") << others << "Label2" << "Nheengatu Básico 1.2";
        QTest::newRow("Form4 Label3") << others << "Label3" << "Kaingang Passo a Passo 1.0";
        QTest::newRow("Form4 Label5") << others << "Label5" << "Lendas do Ybytu 2.1";
        QTest::newRow("Form4 Label6") << others << "Label6" << "Topônimos Tupis 1.5";
        QTest::newRow("Form4 Label7") << others << "Label7" << "Cantigas da Aldeia 1.1";
        QTest::newRow("Form4 Command1") << others << "Command1" << "&OK";
        QTest::newRow("Form5 title") << alphabet << title << "Alfabeto";
        QTest::newRow("Form5 Label1") << alphabet << "Label1" << "ALFABETO";
        QTest::newRow("Form5 Command1") << alphabet << "Command1" << "&OK";
        // clang-format on
    }

    void captions()
    {
        QFETCH(Window, form);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        FormWindow *window = form.instance(*registry);
        if (control.isEmpty()) {
            QCOMPARE(window->windowTitle(), caption);
            return;
        }
        QWidget *widget = window->client()->findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
        QVERIFY(widget);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QCOMPARE(label->text(), caption);
            // Plain text, no link, nothing to open; only the e-mail address
            // can be selected, with the mouse or the keyboard.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->openExternalLinks());
            const bool address = form == Window::of<Form3>() && control == QLatin1String("Label2");
            QCOMPARE(label->textInteractionFlags(),
                     address ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                             : Qt::NoTextInteraction);
        } else {
            auto *button = qobject_cast<QPushButton *>(widget);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
        }
        const QString shown = TestSupport::shownCaption(caption);
        // A screen reader hears the caption as it is shown.
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), shown);
        // Nothing is clipped: the caption fits its control, which fits the
        // client area.
        QCOMPARE(TestSupport::captionOf(*widget), shown);
        CHECK(TestSupport::verifyCaptionFits(*widget));
        QVERIFY(window->client()->rect().contains(widget->geometry()));
    }

    void tabOrderAndControls_data()
    {
        addFormColumn();
        QTest::addColumn<QStringList>("tabOrder");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Form2") << about << QStringList{"Picture1", "Label1", "Label2", "Command1", "Label4"}
                               << QStringList{"Line1", "Line2"};
        QTest::newRow("Form3") << suggestions << QStringList{"Label1", "Command1", "Label2"} << QStringList{};
        QTest::newRow("Form4") << others << QStringList{"Label1", "Label2",   "Label5", "Label6",
                                                        "Label7", "Command1", "Label3"}
                               << QStringList{};
        QTest::newRow("Form5") << alphabet << QStringList{"Label1", "Text1", "Command1"} << QStringList{};
    }

    void tabOrderAndControls()
    {
        QFETCH(Window, form);
        QFETCH(QStringList, tabOrder);
        QFETCH(QStringList, lines);
        FormWindow *window = form.instance(*registry);
        QStringList order;
        for (const QWidget *control : window->tabOrder())
            order << control->objectName();
        QCOMPARE(order, tabOrder);
        // The window has these controls and no others (Form2 has no Label3,
        // Form4 no Label4).
        QStringList expected = tabOrder + lines, present;
        for (const QWidget *control : window->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            present << control->objectName();
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
        for (const QString &name : lines) {
            auto *line = window->client()->findChild<QFrame *>(name);
            QCOMPARE(line->frameShape(), QFrame::HLine);
            QCOMPARE(line->focusPolicy(), Qt::NoFocus);
        }
    }

    // Positions and sizes in twips; a width of -1 is a label sized to its
    // text, a height of 0 a horizontal line from left to left + width.
    void layout_data()
    {
        addFormColumn();
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("twips");
        QTest::newRow("Form2 Picture1") << about << "Picture1" << QList<int>{240, 120, 480, 495};
        QTest::newRow("Form2 Label1") << about << "Label1" << QList<int>{960, 120, 1920, 255};
        QTest::newRow("Form2 Line1") << about << "Line1" << QList<int>{960, 315, 2835 - 960, 0};
        QTest::newRow("Form2 Label2") << about << "Label2" << QList<int>{960, 525, 1695, 255};
        QTest::newRow("Form2 Line2") << about << "Line2" << QList<int>{960, 735, 2760 - 960, 0};
        QTest::newRow("Form2 Label4") << about << "Label4" << QList<int>{945, 840, 975, 255};
        QTest::newRow("Form2 Command1") << about << "Command1" << QList<int>{2520, 840, 615, 375};
        QTest::newRow("Form3 Label1") << suggestions << "Label1" << QList<int>{240, 240, 3255, 255};
        QTest::newRow("Form3 Label2") << suggestions << "Label2" << QList<int>{720, 600, 2295, 375};
        QTest::newRow("Form3 Command1") << suggestions << "Command1" << QList<int>{1200, 1200, 1215, 495};
        QTest::newRow("Form4 Label1") << others << "Label1" << QList<int>{120, 0, -1, 195};
        QTest::newRow("Form4 Label2") << others << "Label2" << QList<int>{105, 315, -1, 195};
        QTest::newRow("Form4 Label3") << others << "Label3" << QList<int>{105, 525, -1, 195};
        QTest::newRow("Form4 Label5") << others << "Label5" << QList<int>{105, 735, -1, 195};
        QTest::newRow("Form4 Label6") << others << "Label6" << QList<int>{105, 945, -1, 195};
        QTest::newRow("Form4 Label7") << others << "Label7" << QList<int>{105, 1155, -1, 195};
        QTest::newRow("Form4 Command1") << others << "Command1" << QList<int>{2835, 840, 1335, 495};
        QTest::newRow("Form5 Label1") << alphabet << "Label1" << QList<int>{1800, 120, 855, 255};
        QTest::newRow("Form5 Text1") << alphabet << "Text1" << QList<int>{120, 480, 4215, 1455};
        QTest::newRow("Form5 Command1") << alphabet << "Command1" << QList<int>{1560, 2040, 1335, 375};
    }

    void layout()
    {
        QFETCH(Window, form);
        QFETCH(QString, control);
        QFETCH(QList<int>, twips);
        QWidget *widget = form.instance(*registry)->client()->findChild<QWidget *>(control);
        QVERIFY(widget);
        const QRect design = Twips::toPixels(twips[0], twips[1], twips[2], twips[3]);
        if (twips[2] < 0) {
            // Sized to its text: one line of the dialog font, as wide as the text.
            auto *label = qobject_cast<QLabel *>(widget);
            QCOMPARE(label->pos(), design.topLeft());
            QCOMPARE(label->size(), label->sizeHint());
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY(label->width() >= advance && label->width() <= advance + 1);
            QVERIFY(label->height() <= design.height());
        } else if (twips[3] == 0) {
            const int right = Twips::toPixels(twips[0] + twips[2]);
            QCOMPARE(widget->x(), design.x());
            QCOMPARE(widget->x() + widget->width(), right);
            QCOMPARE(widget->y() + widget->height() / 2, design.y());
        } else {
            QCOMPARE(widget->geometry(), design);
        }
    }

    void aboutPicture()
    {
        Form2 *window;
        CHECK(open(window));
        QLabel *picture = window->Picture1;
        QCOMPARE(picture->pixmap().size(), QSize(32, 32));
        QCOMPARE(picture->pixmap().toImage(), programIcon().pixmap(32, 32).toImage());
        QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(picture->frameShape(), QFrame::NoFrame);
        QCOMPARE(picture->accessibleName(), QStringLiteral("Ícone do Zelvorim"));
        // Clicking the icon, the name or the date does nothing.
        const int windows = int(QApplication::topLevelWidgets().size());
        for (QWidget *clicked : std::initializer_list<QWidget *>{picture, window->Label1, window->Label4})
            QTest::mouseClick(clicked, Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
        QCOMPARE(QApplication::activeWindow(), window);
    }

    void suggestionFonts()
    {
        Form3 &window = registry->instance<Form3>();
        const QFontInfo address(window.Label2->font());
        QCOMPARE(address.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(address.pixelSize(), 13);
        QVERIFY(address.italic());
        QCOMPARE(address.weight(), int(QFont::Normal));
        const QFontInfo button(window.Command1->font());
        QCOMPARE(button.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(button.pixelSize(), 11);
        QVERIFY(!button.italic());
        QCOMPARE(button.weight(), int(QFont::Bold));
        // Everything else keeps the dialog font.
        QCOMPARE(window.Label1->font(), QApplication::font());
    }

    void alphabetTextStructure()
    {
        const QString text = Form5::alphabetText.toString();
        // Every line break is CR LF and counts as two characters.
        QCOMPARE(text.size(), 2189);
        QVERIFY(text.startsWith(QStringLiteral("1. O y, principalmente")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), 51);
        QCOMPARE(text.count(QLatin1Char('\r')), 51);
        QCOMPARE(text.count(QLatin1Char('\n')), 51);
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            QVERIFY2(u == u'\r' || u == u'\n' || (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF),
                     qPrintable(QString(c)));
        }
        for (const QChar accented : QStringLiteral("àáâãçéêíîóôõúû"))
            QVERIFY2(text.contains(accented), qPrintable(QString(accented)));

        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        static const QRegularExpression numbered(QStringLiteral("^[0-9]+\\. "));
        QList<int> pointLines;
        int textLines = 0, endingInSpace = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            if (line.isEmpty()) {
                // One empty line between points, and only there.
                QVERIFY(i > 0 && i + 1 < lines.size());
                QVERIFY(!lines[i - 1].isEmpty());
                QVERIFY(numbered.match(lines[i + 1]).hasMatch());
                continue;
            }
            QVERIFY2(line.size() >= 20 && line.size() <= 60, qPrintable(line));
            ++textLines;
            endingInSpace += line.endsWith(QLatin1Char(' '));
            if (i == 0 || lines[i - 1].isEmpty()) {
                QVERIFY2(line.startsWith(QStringLiteral("%1. ").arg(pointLines.size() + 1)),
                         qPrintable(line));
                pointLines << 0;
            } else {
                QVERIFY2(!numbered.match(line).hasMatch(), qPrintable(line));
            }
            ++pointLines.last();
        }
        QCOMPARE(textLines, 45);
        QCOMPARE(pointLines, (QList<int>{7, 4, 7, 5, 9, 5, 8}));
        QCOMPARE(endingInSpace, 38);

        // The box holds it as it is: read-only, centred, scrolled to its start.
        Form5 &window = registry->instance<Form5>();
        QCOMPARE(window.Text1->text(), text);
        QVERIFY(window.Text1->isReadOnly());
        QCOMPARE(window.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(window.Text1->document()->lastBlock().previous().blockFormat().alignment(),
                 Qt::AlignHCenter);
    }

    // The page is written in short lines so that the box shows each one as it
    // is: no line of the text is wrapped again at the box's width.
    void alphabetLinesAreNotWrapped()
    {
        Form5 *window;
        CHECK(open(window));
        const QTextDocument *document = window->Text1->document();
        QCOMPARE(document->blockCount(), 52);
        const QFontMetrics metrics(window->Text1->font());
        const int room = window->Text1->viewport()->width();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QString line = block.text();
            QVERIFY2(block.layout()->lineCount() == 1,
                     qPrintable(QStringLiteral("%1 px of %2: %3")
                                    .arg(metrics.horizontalAdvance(line.trimmed()))
                                    .arg(room)
                                    .arg(line)));
        }
    }

    // The e-mail address is selected with the mouse and copied; then Tab
    // goes from it to OK and back, and the window shows the address
    // unchanged.
    void emailAddressCanBeCopied()
    {
        Form3 *suggestions;
        CHECK(open(suggestions));
        auto *address = suggestions->client()->findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(address);
        QString copied;
        CHECK(selectAndCopy(address, copied));
        QCOMPARE(copied, Form3::suggestionsAddress);
        QCOMPARE(address->text(), Form3::suggestionsAddress);
        QCOMPARE(QApplication::focusWidget(), address);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), okOf(suggestions));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), address);
        QCOMPARE(address->text(), Form3::suggestionsAddress);
    }

    void addressCopiedWithTheKeyboard_data()
    {
        QTest::addColumn<bool>("notice"); // the home-page notice, else the suggestions window
        QTest::addColumn<QStringList>("selection");
        QTest::newRow("e-mail, Ctrl+A") << false << QStringList{"Ctrl+A"};
        QTest::newRow("e-mail, Shift+End") << false << QStringList{"End", "Home", "Shift+End"};
        QTest::newRow("e-mail, Shift+Right") << false << QStringList{"Home", "Shift+Ctrl+Right", "Shift+End"};
        QTest::newRow("home page, Ctrl+A") << true << QStringList{"Ctrl+A"};
        QTest::newRow("home page, Shift+End") << true << QStringList{"End", "Home", "Shift+End"};
    }

    // An address is reached, selected and copied from the keyboard alone:
    // the suggestions window and the notice open with the focus on OK, and
    // Tab moves it to the address; Ctrl+C copies
    // what the keys selected. Its context menu offers "Copiar", which copies
    // it too, and nothing that opens it.
    void addressCopiedWithTheKeyboard()
    {
        QFETCH(bool, notice);
        QFETCH(QStringList, selection);
        QString address, focused, byKeys, byMenu;
        QStringList menuItems;
        const auto copyFocused = [&] {
            auto *label = qobject_cast<QLabel *>(QApplication::focusWidget());
            QVERIFY(label);
            focused = label->text();
            CHECK(copyWithKeys(label, selection, byKeys));
            CHECK(copyFromContextMenu(label, menuItems, byMenu));
        };
        if (notice) {
            address = QString::fromUtf8(homePageAddress);
            bool startedOnOk = false;
            whenNoticeShows([&](QMessageBox *box) {
                const auto pressOk = qScopeGuard([box] { box->button(QMessageBox::Ok)->click(); });
                startedOnOk = QApplication::focusWidget() == box->button(QMessageBox::Ok);
                key(Qt::Key_Tab);
                CHECK(copyFocused());
                key(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), box->button(QMessageBox::Ok));
            });
            CHECK(choose(Qt::Key_H, Qt::ControlModifier));
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(startedOnOk);
        } else {
            address = Form3::suggestionsAddress;
            Form3 *suggestions;
            CHECK(open(suggestions));
            QCOMPARE(QApplication::focusWidget(), okOf(suggestions));
            key(Qt::Key_Tab);
            CHECK(copyFocused());
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), okOf(suggestions));
            QVERIFY(suggestions->isVisible());
            QCOMPARE(suggestions->Label2->text(), address);
        }
        QCOMPARE(focused, address);
        QCOMPARE(byKeys, address);
        QCOMPARE(byMenu, address);
        // What a read-only text box offers for its selection, in Portuguese;
        // nothing about a link.
        QCOMPARE(menuItems, (QStringList{"Copiar", "Selecionar tudo"}));
    }

    // The same for the home-page address in the notice; the notice stays up
    // until OK is pressed.
    void homePageAddressCanBeCopied()
    {
        QString copied;
        bool stayedUp = false;
        whenNoticeShows([&](QMessageBox *box) {
            // OK closes the notice whatever the checks find, so that the
            // test ends after it.
            const auto pressOk = qScopeGuard([box] { box->button(QMessageBox::Ok)->click(); });
            auto *address = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(address);
            CHECK(selectAndCopy(address, copied));
            stayedUp = QApplication::activeModalWidget() == box;
        });
        CHECK(choose(Qt::Key_H, Qt::ControlModifier));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(stayedUp);
        QCOMPARE(copied, QString::fromUtf8(homePageAddress));
    }

    // The main window's side of the notice, that it takes no input while the
    // notice is up, is tst_form1's homePageNoticeIsModal; here, the box itself
    // and a secondary window that is open at the time.
    void homePageNotice()
    {
        Form2 *about;
        CHECK(open(about));
        const QPoint aboutAt = about->pos();
        const int windows = int(QApplication::topLevelWidgets().size());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QString title, text;
        QList<QAbstractButton *> buttons;
        bool plain = false, linkFree = true, appModal = false, okDefault = false, noIcon = false;
        bool aboutTookInput = true;
        whenNoticeShows([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->buttons();
            plain = box->textFormat() == Qt::PlainText;
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                linkFree = linkFree && !label->openExternalLinks()
                           && !(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
                if (!label->text().isEmpty())
                    linkFree = linkFree && label->textFormat() == Qt::PlainText;
            }
            appModal = box->windowModality() == Qt::ApplicationModal;
            okDefault = box->defaultButton() == box->button(QMessageBox::Ok);
            noIcon = box->icon() == QMessageBox::NoIcon && box->iconPixmap().isNull()
                     && box->button(QMessageBox::Ok)->icon().isNull();
            // The about window, open behind the notice, takes no click: sent
            // to its window, as the window system delivers it.
            QPushButton *aboutOk = okOf(about);
            QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {},
                              aboutOk->mapTo(about, aboutOk->rect().center()));
            aboutTookInput = !about->isVisible();
            // Enter on the notice presses its one button.
            key(Qt::Key_Return);
        });
        key(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(title, QStringLiteral("Zelvorim 3.0"));
        QCOMPARE(text, QStringLiteral("http://www.zelvorim.example.org"));
        QCOMPARE(text, QString::fromUtf8(homePageAddress));
        QCOMPARE(buttons.size(), 1);
        QVERIFY(plain);
        QVERIFY(linkFree);
        QVERIFY(appModal);
        QVERIFY(okDefault);
        QVERIFY(noIcon);
        QVERIFY(!aboutTookInput);
        // Dismissing it changes nothing.
        QVERIFY(about->isVisible());
        QCOMPARE(about->pos(), aboutAt);
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
        QCOMPARE(w->Text1->text(), Expected::startMeaning);
    }
};

ZELVORIM_TEST_MAIN(TestInfoWindows)
#include "tst_info_windows.moc"
