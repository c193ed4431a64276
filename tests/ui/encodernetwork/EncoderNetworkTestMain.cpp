// One program for the network-service dialogs' tests: each class runs in turn.
#include <QApplication>
#include <QTest>

#include "EncoderNetworkTests.h"

#include "ui/widgets/base/ProgramFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    int failed = 0;
    CWifiLogicTest logic;
    CWifiDialogTest dialog;
    CEmailLogicTest emailLogic;
    CEmailDialogTest email;
    CSnmpTest snmp;
    CFtpTest ftp;
    CPppoeTest pppoe;
    CUpnpTest upnp;
    CBonjourTest bonjour;
    for (QObject* test : std::initializer_list<QObject*>{&logic, &dialog, &emailLogic, &email, &snmp, &ftp,
                                                         &pppoe, &upnp, &bonjour})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
