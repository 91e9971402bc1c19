#pragma once
// Helpers of the firmware dialog's tests: the firmware forms worked by a script instead of a
// user (a form the test did not expect fails it and is closed, so no test waits on one), and
// the dialog made as a screen makes it, under a data module of its own.

#include "app/shell/TDmMain.h"
#include "app/shell/testing/ShellTestSupport.h"
#include "app/update/dialog/TFrmFirmwareUpdt.h"
#include "platform/ui/Form.h"

#include <QString>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>

namespace fwtest {

// Works the firmware forms that come up during its lifetime, one step each, in order, and
// keeps what each form showed when it came up. A form beyond the steps, or a step left
// unused, fails the test.
class ScriptedForms {
public:
    using Step = std::function<void(ui::Form& form)>;

    struct Seen {
        QString objectName;
        QString caption;
        bool visible = false;
    };

    ScriptedForms(std::initializer_list<Step> steps);
    ~ScriptedForms();
    ScriptedForms(const ScriptedForms&) = delete;
    ScriptedForms& operator=(const ScriptedForms&) = delete;

    const std::deque<Seen>& seen() const { return seen_; }
    // The steps not yet used are no failure: their forms did not come up on the road taken.
    void stepsLeftDrop() { steps_.clear(); }

private:
    std::deque<Step> steps_;
    std::deque<Seen> seen_;
};

// Steps: the named button of the form clicked, or the form closed from its title bar.
ScriptedForms::Step click(const char* button);
ScriptedForms::Step closeByTitleBar();

// A data module that does not start up, with its own user folder, as the dialog's owner
// screens have one; its update feeds refuse every connection until a test points them at its
// own server.
class DialogFixture {
public:
    DialogFixture();
    ~DialogFixture();

    // Made as the PX420 screen makes it: empty ban-list and forced-update addresses.
    std::unique_ptr<TFrmFirmwareUpdt> dialogMake(const char16_t* deviceName = u"PX420");
    TDmMain& module() { return module_; }

private:
    shelltest::EmptyEventQueue emptyQueue_;
    shelltest::TemporaryUserFolder folder_;
    shelltest::StartupHeld startupHeld_;
    TDmMain module_{nullptr};
    shelltest::UnreachableFeed feed_{module_};
};

// Runs the main loop, events delivered, until the dialog's check has ended and the offer it
// posted, if any, has been shown.
void checkEnd(const TFrmFirmwareUpdt& dialog);
// A check of the instrument on the fixture's unreachable feed, run to its end: the dialog
// holds the texts and the silence the check was started with. The box of a check that is not
// silent is answered.
void checkFails(TFrmFirmwareUpdt& dialog, const char16_t* serial, const char16_t* version,
                const char16_t* languageCode, bool silent);

// Switches the interface language through the data module's translation manager, from the
// program's own catalogues; English again afterwards. Entries added meanwhile go with it.
class Language {
public:
    Language(TDmMain& module, const char16_t* locale);
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Into a language without a catalogue, holding only these entries; the manager's clients
    // are told of the change once the entries are in.
    void entriesOnly(std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries);

private:
    TDmMain& module_;
};

} // namespace fwtest
