#include "TestMain.h"
class Test : public QObject { Q_OBJECT };
ZELVORIM_TEST_MAIN(Test)
#include "tst_grammar.moc"
