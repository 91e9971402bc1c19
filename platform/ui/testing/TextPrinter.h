#pragma once
// How a failing check prints a QString: as a std::string is, quoted and escaped, with the text
// itself beside where it leaves ASCII; a QStringList as a list of these. GoogleTest finds the
// printer through the argument's namespace, Qt's global one, and without it prints the UTF-16
// units' bytes. Every source of a program that prints a QString must see it, or the linker keeps
// either of two printings: the widget test programs' precompiled header declares it for all
// their sources (cmake/OvTargets.cmake).

#include <QString>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
