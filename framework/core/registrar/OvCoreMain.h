#pragma once

// Registers every core reflected class, in a fixed order, before anything asks for a
// class by name. The program calls it first thing at start-up.
void ovCoreClassesRegister();
