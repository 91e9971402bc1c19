#pragma once
// The background search of the device selection dialog. Every cycle lists the serial ports,
// forgets the instruments whose port has gone, asks each port it does not know yet what it
// holds (devicePortAsk), and keeps a table of the instruments found; then it posts the row to
// select and marks the search done, and pauses 1500 ms. Each change of the table is posted
// as a "deviceFinder" event in the order it happened, so the dialog's list, applied on the
// main thread, follows the table row for row:
//   id 0 (VAR_INT)    the row to select after a cycle, -1 for none;
//   id 1 (VAR_STRING) the list text of the row just appended at the end;
//   id 2 (VAR_INT)    the index of the row just erased (rows behind it move up).
// A port that the search opens (devicePortIsOpened) and that the system refuses to open for
// this user is remembered, so that the user can be told what to do about it when no
// instrument is found; a refused port the search never opens can hide no instrument.
// A cycle that fails is logged and still marks the search done, so that a wait for the first
// search always ends; the next cycle tries again.
//
//   deviceFinder finder(channel, master, selection);
//   finder.start(deviceFinder::threadPriority, false);
//   ...
//   finder.stop();   // ends within the running cycle

#include "app/devices/devicePortAsk.h"
#include "app/devices/deviceSelectionEntry.h"
#include "framework/comm/OvRpcMasterIntf.h"
#include "framework/comm/OvUartInfo.h"
#include "framework/core/OvCriticalSection.h"
#include "framework/core/OvThread.h"
#include "framework/reflection/OvReflectedClassIntf.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class deviceFinder : public OvThread {
public:
    static constexpr const char16_t* eventCategory = u"deviceFinder";
    enum eventId : std::uint32_t { selectEvent = 0, addEvent = 1, removeEvent = 2 };
    static constexpr std::int32_t threadPriority = 50;
    static constexpr std::uint32_t pauseMs = 1500;

    // Fills the list with the serial ports present now.
    using portLister = std::function<void(OvUartInfoList& ports)>;
    // Whether the system refuses this user the port's device file.
    using refusalCheck = std::function<bool(const OvString& path)>;

    // The channel, the master and the selection index are the dialog's and outlive the
    // finder; the holders are read at each probe, so they may be filled after construction.
    // The ports come from the communication library's port list unless a lister is given; the
    // refusals from the device files' access rights unless a check is given. Each new port is
    // asked what is asked.
    deviceFinder(const OvReflectedClassIntfPtr& channel, const OvRpcMasterIntfPtr& master,
                 const std::atomic<std::int32_t>& selection, portLister lister = {}, refusalCheck refused = {},
                 portQuestions asked = portQuestions::deviceAndBootloader);
    ~deviceFinder() override;

    // Set at the end of the first cycle, also of one that failed, and never cleared.
    bool searchDoneGet() const { return searchDone_; }
    std::int32_t rowCountGet() const;
    // The row at the index; none when the index is not a row.
    std::optional<deviceSelectionEntry> rowGet(std::int32_t index) const;
    // A port of the last cycle that the system refused; empty when there was none.
    OvString refusedPortGet() const;

protected:
    std::int32_t worker() override;

private:
    void cycle();
    // The port path of the selected row; empty when the selection is no row.
    OvString selectedPathGet() const;
    void entriesPurge();
    void newPortsProbe();
    void selectionRestore(const OvString& previous);
    bool isListed(const OvString& path) const;
    bool hasRow(const OvString& path) const;
    void entryAdd(const deviceSelectionEntry& entry);
    void entryRemove(std::size_t row);

    const OvReflectedClassIntfPtr& channel_;
    const OvRpcMasterIntfPtr& master_;
    const std::atomic<std::int32_t>& selection_;
    portLister lister_;
    refusalCheck refused_;
    const portQuestions asked_;
    OvUartInfoList ports_;
    std::atomic<bool> searchDone_{false};
    std::vector<deviceSelectionEntry> entries_;
    OvString refusedPort_;
    mutable OvCriticalSection entriesLock_;
};
