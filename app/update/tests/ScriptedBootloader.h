#pragma once
// A bootloader client that plays a script: the answers of its handshakes and the outcomes of
// its flashes, in order, and what it was asked in a shared log. It has no line.

#include "app/update/bootloader.h"
#include "app/update/flashOutcome.h"

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class scriptedBootloader : public bootloader {
public:
    // Handshakes past the script answer false; flashes past it throw.
    scriptedBootloader(std::vector<std::string>& log, std::deque<bool> handshakes,
                       std::deque<std::int32_t> flashes = {})
        : log_(log), handshakes_(std::move(handshakes)), flashes_(std::move(flashes)) {}
    ~scriptedBootloader() override { log_.push_back("deleted"); }

    bool handshake() override {
        log_.push_back("handshake");
        return next(handshakes_, false);
    }
    bool ping() override {
        log_.push_back("ping");
        return false;
    }
    std::int32_t flash(const OvString& image) override {
        log_.push_back("flash");
        images.push_back(image);
        if (flashes_.empty()) {
            throw std::runtime_error("the port went away");
        }
        progressReset();
        progressMaxSet(80);
        progressSet(80);
        return next(flashes_, flashOutcome::none);
    }
    OvString deviceName() const override { return u"PX420"; }
    ovU32 baudRate() const override { return 9600; }

    std::vector<OvString> images;

private:
    template <class T> static T next(std::deque<T>& script, T past) {
        if (script.empty()) {
            return past;
        }
        const T answer = script.front();
        script.pop_front();
        return answer;
    }

    std::vector<std::string>& log_;
    std::deque<bool> handshakes_;
    std::deque<std::int32_t> flashes_;
};
