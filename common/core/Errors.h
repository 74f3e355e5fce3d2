// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// Base of the program's exceptions. An operation that meets one stops; the window shows its
// message (code page 1250 text) as the standard error message.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be opened for reading.
class FileOpenError : public AppError {
public:
    using AppError::AppError;
};

// A file that could not be created or written.
class FileCreateError : public AppError {
public:
    using AppError::AppError;
};
