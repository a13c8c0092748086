// A fresh world for each test: a temporary folder that is drive C:, with the
// Windows directory C:\WINDOWS inside it. Nothing touches the real home.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <string>

class TTempWorld : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Host path of a path relative to drive C:'s root ("DATA/book.doc").
    std::string Host(const std::string& relative) const;
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    void MakeDir(const std::string& relative) const;
    void SetMTime(const std::string& relative, std::time_t when) const;
    std::time_t MTime(const std::string& relative) const;

    std::string Root;    // the temporary folder
    std::string DriveC;  // Root + "/c"
};
