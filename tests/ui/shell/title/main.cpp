// One program for the title bar's and the status area's tests (one link instead of two).
#include <QApplication>

int RunTitleBarTests(int argc, char** argv);
int RunStatusAreaTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = RunTitleBarTests(argc, argv);
    failed += RunStatusAreaTests(argc, argv);
    return failed;
}
