/*
 * Gives each window a fixed client area sized in twips, an optional menu bar above it and a
 * remembered tab order. showForm uses that tab order to focus the first usable control on the
 * first show only. An information window also passes its label texts to Announce on each show. The
 * close box reports the window closed to its registry.
 */
#include "FormWindow.h"

#include "Announce.h"
#include "Focus.h"
#include "ProgramIcon.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>

FormWindow::FormWindow(FormRegistry &owner, const QString &title, int clientWidth, int clientHeight,
                       Frame frame)
    : QWidget(nullptr), registry(owner), client_(new QWidget(this))
{
    const Qt::WindowFlags kind = frame == Frame::Dialog ? Qt::Dialog : Qt::Window;
    // Customising the hints and naming only the title and close hints leaves the title bar without
    // minimise or maximise buttons.
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    setAccessibleName(title);
    if (frame == Frame::Single)
        setWindowIcon(programIcon());
    client_->setGeometry(Twips::toPixels(0, 0, clientWidth, clientHeight));
    // The window is held at the client's size; installMenuBar later grows it by the bar's height.
    setFixedSize(client_->size());
}

void FormWindow::installMenuBar(QMenuBar *bar)
{
    bar->setParent(this);
    // A non-native bar stays inside the window, so its height hint is the space the client moves
    // down: a 20-pixel bar over a 300-pixel client gives a fixed height of 320.
    bar->setNativeMenuBar(false);
    const int height = bar->sizeHint().height();
    bar->setGeometry(0, 0, client_->width(), height);
    client_->move(0, height);
    setFixedSize(client_->width(), height + client_->height());
}

void FormWindow::showForm()
{
    // Read before shownBefore is set. Later shows keep whatever focus the window had.
    const bool first = !shownBefore;
    shownBefore = true;
    show();
    raise();
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
    if (first)
        focusFirstControl();
    // This runs after the focus is settled, so the text goes to the control a screen reader reads
    // next. stepOf does nothing for a null control or empty text.
    if (readsOnOpening)
        Announce::stepOf(focusWidget(), labelTexts());
}

QString FormWindow::labelTexts() const
{
    QString texts;
    for (const QWidget *control : tabOrder_) {
        const auto *label = qobject_cast<const QLabel *>(control);
        if (!label || label->text().isEmpty() || !label->isVisibleTo(this))
            continue;
        // A label that ends without a stop before one that starts a new
        // sentence gets one, so that the two are not heard as one phrase; a
        // label that runs on into the next ("... um e-mail para" and the
        // address) does not.
        const QString text = label->text();
        if (!texts.isEmpty()) {
            // "Versão 2" followed by "Feito" gives "Versão 2. Feito". A text ending in "para"
            // followed by "o autor" gives "para o autor".
            const bool newSentence =
                texts.back().isLetterOrNumber() && (text.front().isUpper() || text.front().isDigit());
            texts += newSentence ? QStringLiteral(". ") : QStringLiteral(" ");
        }
        texts += text;
    }
    return texts;
}

void FormWindow::focusFirstControl()
{
    for (QWidget *control : tabOrder_) {
        const bool takesTabFocus = control->isVisibleTo(this) && control->isEnabled()
                                   && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
        if (!takesTabFocus)
            continue;
        control->setFocus(Qt::TabFocusReason);
        if (auto *option = qobject_cast<QRadioButton *>(control))
            Focus::selectIfGroupEmpty(*option);
        return;
    }
}

void FormWindow::setTabOrder(std::initializer_list<QWidget *> controls)
{
    // The whole list, labels included, is kept for labelTexts and focusFirstControl. Only controls
    // that take focus are chained, each after the previous one that does.
    tabOrder_ = controls;
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void FormWindow::hideOnClick(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, &QWidget::hide);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close. The closed signal reaches FormRegistry::discard through the
    // connection made in load.
    event->accept();
    emit closed();
}
