// The Zero channel page of the encoder configuration dialog: the composite stream's coding,
// bitrate and frame rate, and its split mode and dwell time.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/encoderconfig/DeviceConfigForms.h"

#include <QComboBox>

namespace
{
constexpr int s_nZeroFirstBitrateCode = 2;
} // namespace

namespace Kit = qDizid::ConfigKit;

void CDeviceConfig::InitialZeroControls()
{
    ui->m_pcomboBox_zero_coding->clear();
    ui->m_pcomboBox_zero_coding->addItem(tr("Disable"), 0);
    ui->m_pcomboBox_zero_coding->addItem(tr("Enable"), 1);
    const char* const bitrates[] = {"32Kbps",   "48Kbps",   "64Kbps",   "80Kbps",  "96Kbps",  "128Kbps",
                                    "160Kbps",  "192Kbps",  "224Kbps",  "256Kbps", "320Kbps", "384Kbps",
                                    "448Kbps",  "512Kbps",  "640Kbps",  "768Kbps", "896Kbps", "1024Kbps",
                                    "1280Kbps", "1536Kbps", "1792Kbps", "2048Kbps"};
    ui->m_pcomboBox_zero_bitrate->clear();
    for (int item = 0; item < static_cast<int>(std::size(bitrates)); ++item)
        ui->m_pcomboBox_zero_bitrate->addItem(QString::fromLatin1(bitrates[item]),
                                              s_nZeroFirstBitrateCode + item);
    // The device's frame-rate codes: 15, 18 and 22 frames come after 20.
    const char* const rates[] = {"1/16", "1/8", "1/4", "1/2", "1",  "2",  "4",  "6",
                                 "8",    "10",  "12",  "16",  "20", "15", "18", "22"};
    ui->m_pcomboBox_zero_rate->clear();
    ui->m_pcomboBox_zero_rate->addItem(tr("Full Frame"), 0);
    for (int item = 0; item < static_cast<int>(std::size(rates)); ++item)
        ui->m_pcomboBox_zero_rate->addItem(QString::fromLatin1(rates[item]), item + 1);
    const char* const modes[] = {"1*1", "2*2", "3*3", "4*4"};
    ui->m_pcomboBox_zero_mode->clear();
    for (int mode = 0; mode < static_cast<int>(std::size(modes)); ++mode)
        ui->m_pcomboBox_zero_mode->addItem(QString::fromLatin1(modes[mode]), mode);
    const char* const dwells[] = {QT_TR_NOOP("No Switch"), QT_TR_NOOP("5s"),  QT_TR_NOOP("10s"),
                                  QT_TR_NOOP("20s"),       QT_TR_NOOP("60s"), QT_TR_NOOP("120s"),
                                  QT_TR_NOOP("300s")};
    ui->m_pcomboBox_zero_dwelltime->clear();
    for (int dwell = 0; dwell < static_cast<int>(std::size(dwells)); ++dwell)
        ui->m_pcomboBox_zero_dwelltime->addItem(tr(dwells[dwell]), dwell);
}

bool CDeviceConfig::ChangePagetoZeroChannel()
{
    return ShowPage(qDizid::EncoderConfig::PageZeroChannel);
}

bool CDeviceConfig::GetDeviceConfig_Zero()
{
    return LoadPageRecords(PageWidget(qDizid::EncoderConfig::PageZeroChannel),
                           {&m_struZeroChanCfg.Copy(), &m_struZeroPreview.Copy()});
}

void CDeviceConfig::AddZeroRows(CConfigPage* page)
{
    page->AddRecord(m_struZeroChanCfg.Copy());
    page->AddRecord(m_struZeroPreview.Copy());
    // A code no item carries leaves its box without a selection, and the record keeps that code.
    page->Fields()
        .Add(Kit::DataCombo(ui->m_pcomboBox_zero_coding, m_struZeroChanCfg, &tagDEZ_ZEROCHANCFG::enabled,
                            tr("Zero-channel Coding:")))
        .Add(Kit::DataCombo(ui->m_pcomboBox_zero_bitrate, m_struZeroChanCfg,
                            &tagDEZ_ZEROCHANCFG::videoBitrate, tr("Max Bitrate:")))
        .Add(Kit::DataCombo(ui->m_pcomboBox_zero_rate, m_struZeroChanCfg, &tagDEZ_ZEROCHANCFG::frameRate,
                            tr("Frame Rate:")))
        .Add(Kit::DataCombo(ui->m_pcomboBox_zero_mode, m_struZeroPreview, &DEZ_PREVIEWCFG_V30::splitMode,
                            tr("Mode:")))
        .Add(Kit::DataCombo(ui->m_pcomboBox_zero_dwelltime, m_struZeroPreview, &DEZ_PREVIEWCFG_V30::dwellTime,
                            tr("Dwell Time:")));
}
