// One usable language: its number, locale, the two translators (owned) and the start-up
// picture.
#pragma once

#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QTranslator>

class ClientLanguageProperty
{
public:
    virtual ~ClientLanguageProperty();

    void SetKey(int key) { m_nKey = key; }
    void SetLocale(const QLocale& locale) { m_locale = locale; }
    void SetTranslator(QTranslator* translator) { m_pTranslator = translator; }
    void SetQtTranslator(QTranslator* translator) { m_pQtTranslator = translator; }
    void SetSplashPixmap(const QPixmap& pixmap) { m_splashPixmap = pixmap; }

    int m_nKey = -1;
    QLocale m_locale;
    QPointer<QTranslator> m_pTranslator;
    QPointer<QTranslator> m_pQtTranslator;
    QPixmap m_splashPixmap;
};
