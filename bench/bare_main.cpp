// A bare Qt Widgets program of the same shape as the main window: a menu
// bar, three option buttons, three editable lists of 300, 225 and 10
// entries, and a read-only line. The yardstick for start-up time and memory.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto *bar = new QMenuBar(&window);
    QMenu *file = bar->addMenu(QStringLiteral("Ar&quivo"));
    file->addAction(QStringLiteral("&Fechar"), QKeySequence(Qt::CTRL | Qt::Key_F), &app, &QApplication::quit);
    bar->addAction(QStringLiteral("Al&fabeto"));
    bar->addAction(QStringLiteral("&Gramática"));
    QMenu *help = bar->addMenu(QStringLiteral("Aj&uda"));
    for (const char *item : {"&Home Page", "&Sobre", "S&ugestões", "&Outros Programas"})
        help->addAction(QString::fromUtf8(item));
    const int top = bar->sizeHint().height();
    bar->setGeometry(0, 0, 640, top);
    for (int i = 0; i < 3; ++i)
        (new QRadioButton(QStringLiteral("Opção %1").arg(i + 1), &window))
            ->setGeometry(24 + 128 * i, top + 8, 97, 17);
    int shown = 0;
    for (int count : {300, 225, 10}) {
        auto *list = new QComboBox(&window);
        list->setEditable(true);
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << QStringLiteral("Palavra %1").arg(i);
        list->addItems(entries);
        list->setGeometry(8, top + 40, 113, 21);
        list->setVisible(shown++ == 0);
    }
    auto *text = new QLineEdit(QStringLiteral("Lua (xavante)"), &window);
    text->setReadOnly(true);
    text->setGeometry(128, top + 40, 505, 27);
    window.setFixedSize(640, top + 72);
    window.show();
    return app.exec();
}
