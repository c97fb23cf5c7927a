#include "FormWindow.h"

#include "Focus.h"
#include "FormRegistry.h"
#include "ProgramIcon.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QMenuBar>

FormWindow::FormWindow(FormRegistry &registry, const QString &title, int clientWidth, int clientHeight,
                       Frame frame)
    : QWidget(nullptr), registry(registry), client_(new QWidget(this))
{
    const Qt::WindowFlags kind = frame == Frame::Dialog ? Qt::Dialog : Qt::Window;
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    setAccessibleName(title);
    if (frame == Frame::Single)
        setWindowIcon(programIcon());
    client_->setGeometry(Twips::toPixels(0, 0, clientWidth, clientHeight));
    setFixedSize(client_->size());
}

void FormWindow::installMenuBar(QMenuBar *bar)
{
    bar->setParent(this);
    bar->setNativeMenuBar(false);
    const int height = bar->sizeHint().height();
    bar->setGeometry(0, 0, client_->width(), height);
    client_->move(0, height);
    setFixedSize(client_->width(), height + client_->height());
}

void FormWindow::showForm()
{
    const bool first = !shownBefore;
    shownBefore = true;
    show();
    raise();
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
    if (first)
        Focus::focusFirstControl(*this);
}

void FormWindow::setTabOrder(std::initializer_list<QWidget *> controls)
{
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

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    registry.discard(*this);
}
