#pragma once

#include <QList>
#include <QWidget>

#include <initializer_list>

class FormRegistry;
class QAbstractButton;
class QMenuBar;

// What every window of the program shares: a fixed client size given in
// twips, a title, a close box and no minimise or maximise button, the program
// icon (not on a dialog frame), and a close box that reports the window
// closed, which makes its registry discard it (the main window overrides it
// to end the program).
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Frame { Single, Dialog };

    FormWindow(FormRegistry &owner, const QString &title, int clientWidth, int clientHeight,
               Frame frame = Frame::Single);

    // Makes the window visible; on its first show the focus goes to the
    // first control of its tab order that can take it.
    void showForm();

    // The area below the title bar (and the menu bar) where the controls go.
    QWidget *client() const { return client_; }

    // The controls in their tab order (labels and lines included: they take
    // no focus and are passed over). The window itself reads its own list;
    // this accessor is for the tests, which check each window's order.
    const QList<QWidget *> &tabOrder() const { return tabOrder_; }

signals:
    // The title-bar close box closed the window.
    void closed();

protected:
    void setTabOrder(std::initializer_list<QWidget *> controls);

    // The button hides this window (a secondary window's OK): hidden, the
    // window keeps its state until it is shown again.
    void hideOnClick(QAbstractButton *button);

    // The window is one to read as it opens (an information window): each
    // time it is shown, a screen reader hears the texts of its labels, in
    // tab order, after the control that has the focus.
    void readOnOpening() { readsOnOpening = true; }

    // Puts a menu bar at the top of the window, above the client area.
    void installMenuBar(QMenuBar *bar);

    void closeEvent(QCloseEvent *event) override;

    // The registry that holds this window and every other.
    FormRegistry &registry;

private:
    // A window shown for the first time gives the focus to the first control
    // of its tab order that can take it: visible, enabled and reachable by Tab.
    void focusFirstControl();

    // The texts of the window's labels, in tab order, as one text to hear.
    QString labelTexts() const;

    QWidget *client_;
    QList<QWidget *> tabOrder_;
    bool shownBefore = false;
    bool readsOnOpening = false;
};
