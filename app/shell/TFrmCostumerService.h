#pragma once
// The customer-service dialog: how to reach the maker (web site, support e-mail address, up to
// five phone numbers and up to three lines about the phone service). Every text but the web
// site comes from the catalogue of the current language; the phone lines come from catalogue
// entries alone, so each language's catalogue carries its own numbers and an entry it lacks
// shows no line. A left click on the site or the address opens it with the desktop's program;
// a right click anywhere opens a menu that copies the site, the address or the numbers.
//
// Built afresh for each opening and shown modally (TDmMain::customerServiceShow).

#include "framework/core/OvString.h"
#include "platform/ui/Form.h"

#include <cstdint>

class QKeyEvent;
class QLabel;

namespace ui {
class Bitmap;
class Layout;
class MenuItem;
class PopupMenu;
class Rectangle;
} // namespace ui

class TFrmCostumerService : public ui::Form {
    Q_OBJECT

public:
    explicit TFrmCostumerService(QObject* owner);
    ~TFrmCostumerService() override;

protected:
    // Escape closes the dialog, which has no button of its own.
    void keyPressEvent(QKeyEvent* event) override;

private:
    using mouseDownHandler = void (TFrmCostumerService::*)(QObject* sender, Qt::MouseButton button,
                                                           Qt::KeyboardModifiers shift, double x, double y);

    void formBuild();
    // The control alone takes its presses, as a hit control does: they do not reach its container.
    void mouseDownBind(QWidget* control, mouseDownHandler handler);

    void titleTextSet();
    void emailRowSet();
    void webRowSet();
    void callRowSet();
    void copyMenuSet();
    void layoutFit();
    // The numbers one a line; counts the entries it joined.
    OvString phoneListGet();
    static OvString phoneInfoListGet();

    void onWebOrEmailCliked(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void showMenu(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void menuOnClick(QObject* sender);
    void menuPopup();

    ui::Rectangle* rect_ = nullptr;
    ui::Rectangle* rInfo_ = nullptr;
    ui::Layout* layEmail_ = nullptr;
    ui::Layout* layCallUs_ = nullptr;
    ui::Layout* layTitle_ = nullptr;
    ui::Bitmap* bm_ = nullptr;
    ui::Layout* txtWeb_ = nullptr;
    QLabel* txtPhonesInfo_ = nullptr;
    QLabel* txtPhones_ = nullptr;
    QLabel* txtWebsite_ = nullptr;
    QLabel* txtEmail_ = nullptr;
    QLabel* txtVisitWeb_ = nullptr;
    QLabel* txtEmailUs_ = nullptr;
    QLabel* txtCallUs_ = nullptr;
    ui::PopupMenu* menu_ = nullptr;
    ui::MenuItem* mCopyUrl_ = nullptr;
    ui::MenuItem* mCopyEmail_ = nullptr;
    ui::MenuItem* mCopyPhones_ = nullptr;
    QLabel* txtTitle_ = nullptr;

    // Line breaks in the joined phone text before its last one went: the number of entries
    // shown when none holds a break of its own.
    std::int32_t phonesCount_ = 0;
};
