#include "Application.h"
#include "FormRegistry.h"

#include "../windows/Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Arguments are ignored: the toolkit is given none of them either.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    configureApplication(app);
    FormRegistry registry;
    registry.show<Form1>();
    return app.exec();
}
