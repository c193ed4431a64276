// The test classes of the network-service dialogs.
#pragma once

#include <QObject>

class CWifiLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void checksInTheirOrder();
    void unchangedFormWritesTheSameBytes();
    void secretsAreNeverShownAndKeptOnlyForTheStoredMode();
    void capabilityGating();
    void accessPointRowsAndTakenFields();
};

class CWifiDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void opensAWepRecordWithItsKeyInUse();
    void enterprisePanelStartsWithTheFirstOfferedMethod();
    void aRefusedConfirmChangesNoRecord();
    void wpsNameIsDeviceText();
    void confirmWritesTheEnterpriseRecordAndWps();
    void pickerTakesOnlySsidModeAndSecurity();
    void pickerWithoutARowTakesNothing();
    void wpsActionsRecheckTheRightAndSendTheirRequest();
    void certificateUploadsEndByStateAndReleaseEveryHandle();
    void aDialogDestroyedWithAnUploadRunningClosesItOffTheUiThread();
    void certificateUploadsNeedTheRightToConfigure();
    void aWpaModeChosenGetsAnOfferedCipher();
    void textFieldsRefuseWhatTheDeviceCannotKeep_data();
    void textFieldsRefuseWhatTheDeviceCannotKeep();
};

class CEmailLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void confirmAndTestChecks();
    void addressRule();
    void rowsByDeviceType();
};

class CEmailDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void showsEachDeviceVariant();
    void editsSenderAndReceiversInTheEditor();
    void mailTestEndsRestoreThePreTestRecord();
    void mailTestUsesTheFormAndLeavesTheDeviceAsRead();
    void aTestThatCannotStartRestoresAtOnce();
    void closingDuringATestStopsItAndRestores();
    void mailTestNeedsTheRightAndForAnotherServerThePassword();
    void confirmKeepsAnUntypedPassword();
    void editorStoresTheTrimmedParty();
    void confirmWithTheFieldsAsShownChangesNothing();
    void aPortNeverSetShowsTheUsualPort();
    void textFieldsRefuseWhatTheDeviceCannotKeep_data();
    void textFieldsRefuseWhatTheDeviceCannotKeep();
};

class CSnmpTest : public QObject
{
    Q_OBJECT
private slots:
    void checksInTheirOrder();
    void portsNeverSetShowTheUsualPorts();
    void storeKeepsUntypedSecretsAndUsesTheDeviceCodec();
    void dialogFollowsVersionsAndLevels();
    void aLevelNeverChosenIsNoUnknownCode();
    void textFieldsRefuseWhatTheDeviceCannotKeep_data();
    void textFieldsRefuseWhatTheDeviceCannotKeep();
};

class CFtpTest : public QObject
{
    Q_OBJECT
private slots:
    void checksOfAnEnabledServer();
    void storeKeepsWhatNoControlHolds();
    void passwordIsStoredWholeInLatin1();
    void dialogWithAndWithoutASecondServer();
    void aPortNeverSetShowsTheUsualPort();
    void textFieldsRefuseWhatTheDeviceCannotKeep_data();
    void textFieldsRefuseWhatTheDeviceCannotKeep();
};

class CPppoeTest : public QObject
{
    Q_OBJECT
private slots:
    void checksOnlyWhenOn();
    void dialogStoresAndTheOpenerPlacesTheBlock();
    void dialogRefusesAtTheFieldAndAConfirmLeftAloneChangesNothing();
    void addressIsReadOnlyAndFollowsTheBox();
    void textFieldsRefuseWhatTheDeviceCannotKeep_data();
    void textFieldsRefuseWhatTheDeviceCannotKeep();
};

class CUpnpTest : public QObject
{
    Q_OBJECT
private slots:
    void checksStoreAndStateRows();
    void unsetMappingsOfferTheDevicesPorts();
    void dialogRefusesAPortAndKeepsTheState();
};

class CBonjourTest : public QObject
{
    Q_OBJECT
private slots:
    void friendlyNameRule();
    void dialogStoresNothing();
    void qosFieldsFollowTheBoxAndConfirmDoesNothing();
    void httpsPortFollowsTheBoxAndNothingElseActs();
    void socksVersionHidesTheUserRowsAndLimitsHold();
    void certificateCreationRowsAndLimits();
};
