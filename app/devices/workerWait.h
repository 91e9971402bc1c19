#pragma once
// How a worker's owner waits for the worker: on the main thread the window keeps painting and
// the workers' calls to the main thread are served while it waits, so neither side can wait
// for the other for ever; user input waits until it returns.

#include <functional>

// Returns once done() holds, asking it again every few milliseconds.
void workerWaitUntil(const std::function<bool()>& done);
