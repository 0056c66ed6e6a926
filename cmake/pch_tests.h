// Heavy headers of the test executables, compiled once for all of them.
#pragma once
#include "cmake/pch.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
