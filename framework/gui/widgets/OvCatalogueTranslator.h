#pragma once
// Hands the texts that a loaded library looks up through Qt's translators (under its own
// context) to the application's catalogue, so its windows speak the program's language.
// Texts of other contexts are left to Qt.
//
//   OvCatalogueTranslator updateTexts(u8"appupdate");
//   QCoreApplication::installTranslator(&updateTexts);

#include <QTranslator>

#include <string>

class OvCatalogueTranslator : public QTranslator {
public:
    explicit OvCatalogueTranslator(std::string context, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    std::string context_;
};
