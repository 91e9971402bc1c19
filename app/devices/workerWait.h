#pragma once
// How a worker's owner waits for the worker: on the main thread it serves the workers' calls
// to the main thread while it waits, so neither side can wait for the other for ever.

#include <functional>

// Returns once done() holds, asking it again every millisecond or so.
void workerWaitUntil(const std::function<bool()>& done);
