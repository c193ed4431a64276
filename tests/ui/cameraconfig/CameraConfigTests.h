// The test classes of the camera configuration page; CameraConfigTestMain runs them in turn.
#pragma once

#include <QObject>

class CCameraConfigRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void GateFollowsRightLogInAndChannelKind_data();
    void GateFollowsRightLogInAndChannelKind();
    void HiddenOverlayPositionIsNoChange_data();
    void HiddenOverlayPositionIsNoChange();
    void OsdAndPrivacyAreToldApart();
    void OsdCopyKeepsTheTargetsName();
    void IntroTextsShowTheirTextAsText();
    void ListsFollowLanguageAndDevice();
    void DeviceValuesAreReadSafely();
};

class CStreamConfigTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void GatesDecideWhatIsOffered();
    void PagesAreBuiltAndReadWhenFirstShown();
    void DisplayWritesOnlyTheEditedBytes();
    void ThePreviewShowsTheTextsAsTyped();
    void UnreadOverlaysAreNeitherWrittenNorLogged();
    void PtzReadsOncePerCameraAndSavesTheAddress();
    void PtzTestOpensThePanelOnlyWithThePtzRight();
    void FailedWriteIsReportedAndStaysPending();
    void AFailedSaveOnLeavingKeepsTheCameraAndItsEdit();
    void TimedOutSaveMayHaveLandedAndReadsAgain();
    void ConnectionIsStoredLocally();
    void ProtocolTheDeviceLacksIsSavedAsTcp();
    void LeavingAChangedPageAsks();
    void CopyPickerTicksRowsAndAll();
    void CopyGoesToPermittedCamerasWithTheirOwnLogIn();
    void CopyWithNoTakerSaysSo();
    void PickerClickOpensGroupsAndChoosesACamera();
    void UnreadRecordIsNeverWritten();
    void HostDeviceNeedsTheDeviceRightAndLogsOnlyWhenShown();
    void QualityShowsTheStreamsAndWritesOnlyChanges();
    void QualityNeedsTheRightAtEverySave();
    void QualityRefusalShowsTheErrorBoxAndHoldsTheCopies();
    void QualityCopySendsAudioOnlyWhereTheCameraHasIt();
    void AccessWriteRunsInTheBackgroundAndClosesItsHandles();
    void AccessCameraInfoIsPlainText();
    void PagesTakeRecordsOfAnyBytes();
    void FieldsFuzzSeedsKeepTheFormRules();
    void ScheduleUseDvrRecordsTheWholeWeek();
    void ScheduleNamesATemplateTheIpDeviceCutToFourSpans();
    void ScheduleRecordsOfTheLastCameraAreNeverWritten();
    void ScheduleAdvancedDialogsEditTheWorkingRecords();
    void SnapshotSizesAreAskedWhileTheWindowPaints();
    void MotionShowsItsBlockAndWritesOnlyItsBytes();
    void PictureToFtpFollowsTheCapabilityBeforeTheType();
    void TamperingAndVideoLossFollowTheirRules();
    void HiddenMonitorCheckClearsItsBitWhereThePageSaysSo();
    void ScheduleCopyLowersTheExpiryAndNamesRefusals();
    void DrawingToolsWorkOnThePlayingPreview();
    void DisplayToolBarFollowsThePrivacySwitch();
    void AUserWithoutTheCamerasRightsNeitherWatchesNorSteers();
    void AUserSwitchAsksAboutTheEdits();
};

class CDetectionLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void ArmScheduleRoundTripsThroughTheWeek();
    void LinkageWordChangesOnlyThePagesBits_data();
    void LinkageWordChangesOnlyThePagesBits();
    void AlarmOutputRowsCarryTheirFlags();
    void RecordChannelRowsStayWithinTheFlags();
    void EachPageHasItsOwnBlockAndTexts();
};

class CQualityRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void LevelsRoundTripThroughTheirCanonicalValues_data();
    void LevelsRoundTripThroughTheirCanonicalValues();
    void QualityValueOfAnUnknownLevel();
    void SizePerDayFollowsTheBitrate_data();
    void SizePerDayFollowsTheBitrate();
    void SizePerDayUsesTheServicesBitrateTable();
    void EventSizeFallsBackToTheLastBitrateList();
    void ResolutionListsComeFromTheFirstSource();
    void FixedListsFollowTheDeviceType_data();
    void FixedListsFollowTheDeviceType();
};

class CAdvancedResolutionCfgTest : public QObject
{
    Q_OBJECT
private slots:
    void BitrateAndFrameRateTables();
    void CustomRateShowsAndComesBackUnchanged();
    void ValidationKeepsTheDialogOpen_data();
    void ValidationKeepsTheDialogOpen();
    void CustomRateWithinTheBoundsIsStoredAsTyped_data();
    void CustomRateWithinTheBoundsIsStoredAsTyped();
    void EnterAndEscapeDoNotClose();
    void BitrateListsFollowTheMostSpecificSource();
    void FrameRatesFromTheStreamsOwnAnswer();
    void EventStreamKeepsItsFlagAndInterval();
    void EncodingTypeRulesTheRows();
    void EveryTextShowsWhole();
};

class CScheduleLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void SpanCodesReadByDeviceKind_data();
    void SpanCodesReadByDeviceKind();
    void SpanTypesWrittenPerSchedule_data();
    void SpanTypesWrittenPerSchedule();
    void WholeDaysAndDayEndsRead();
    void WeekWrittenBackClearsWhatItReplaces();
    void EventAndCommandIsRefusedNotStored();
    void HolidayRowOnlyWhenTheWeekHasOne();
    void SnapshotScheduleKeepsItsOwnHolidayRow();
};

class CPicturePageTest : public QObject
{
    Q_OBJECT
private slots:
    void LevelTable_data();
    void LevelTable();
    void EveryLevelSurvivesTheDevicesPercentScale();
    void ModesAndRowsFollowTheCapabilities();
    void SlidersReachTheDeviceOnlyWhilePreviewing();
    void StreamReadLeavesThePageEnabled();
    void SingleValuesLatestPerSliderWins();
    void ModeChangeFetchesDefaultsAndUndoesAFailedWrite();
    void DisplayLabelsAndZonesAreEditedOnThePreview();
    void AdvancedEditsTheCamerasRecordAndOffersTheReboot();
    void AdvancedGreyedAtLoadSaysWhy();
    void ReturnOnTheRebootOfferRebootsNothing();
    void PreviewHeightFollowsTheVideoStandard_data();
    void PreviewHeightFollowsTheVideoStandard();
    void ClosingTheMainWindowEndsThePreview();
};

class CPreviewGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void GridCellsCoverTheArea();
    void GridClicksAndDragsSetBlocks();
    void RectanglesAreDrawnPerMode_data();
    void RectanglesAreDrawnPerMode();
    void RectangleLimitsAndEditing();
    void MotionScopeRoundTrips();
    void PreviewStartsStopsAndDraws();
    void StreamOutagesAndReconnectionsAreAnnounced();
    void OsdLabelsShowTheirTextAndGoWithThePreview();
};

class CCCDParamTest : public QObject
{
    Q_OBJECT
private slots:
    void GroupsFollowTheCapability();
    void ListsShowTheCapabilitysValues_data();
    void ListsShowTheCapabilitysValues();
    void UntouchedDialogWritesNothing();
    void SaveWritesOnlyTheChangedBytes();
    void ClosingAsksOnceForWhatReachedTheDevice();
    void ValuesWithoutAnEntryAreKept();
    void LoadingLeavesTheRecordAsStored();
    void FailedWritesLeaveTheLoadedRecord();
    void DependentControlsFollowTheirModes();
    void CustomExposureTimeIsChecked();
    void ClosingWithAnEditAsksEveryWay_data();
    void ClosingWithAnEditAsksEveryWay();
    void ConfirmWritesAndCloses();
};

class CAdvancedScheduleDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void RecordRowsFollowTheDeviceType_data();
    void RecordRowsFollowTheDeviceType();
    void RecordEditsReachTheCopies();
    void SnapshotQualityAndSizeAnswer();
    void SnapshotSwitchAndListMode();
    void SnapshotNumberModeChecksItsRange();
    void SnapshotSizesWithoutCapability();
    void SnapshotUnitIsPlainText();
    void EnterAndEscapeKeepBothOpen();
};
