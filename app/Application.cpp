#include "Application.h"

#include "Announce.h"
#include "Focus.h"
#include "PickListAccessible.h"
#include "WindowAccessible.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

void configureApplication(QApplication &app)
{
    // The program speaks only Portuguese, whatever the user's locale: the
    // toolkit's own texts (a field's context menu, for one) are taken from
    // its Brazilian Portuguese translation.
    auto *toolkitTexts = new QTranslator(&app);
    if (toolkitTexts->load(QStringLiteral("qtbase_pt_BR"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(toolkitTexts);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The layout is measured in twips for a compact 8-point dialog face.
    // Liberation Sans (Arial's metrics) at 10 pixels, 7.5 points at 96 dpi,
    // is the common sans face whose captions fit every control of it; sized
    // in pixels, it keeps to the layout whatever dpi the display reports.
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPixelSize(10);
    dialogFont.setStyleHint(QFont::SansSerif);
    QApplication::setFont(dialogFont);
    // The program ends only through the main window: its close box or
    // Arquivo > Fechar.
    QApplication::setQuitOnLastWindowClosed(false);
    app.installEventFilter(new Focus::OptionFocusRule(&app));
    Announce::install();
    installPickListAccessible();
    installWindowAccessible();
}
