// Runs the calendar and the date edit tests in one program.
#include "CalendarTest.h"
#include "DateEditsTest.h"

#include <QApplication>
#include <QtTest>

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int status = 0;
    {
        CalendarTest calendar;
        status |= QTest::qExec(&calendar, argc, argv);
    }
    {
        DateEditsTest edits;
        status |= QTest::qExec(&edits, argc, argv);
    }
    return status;
}
