// The Disk Menu page (dialog 105).
#pragma once

#include "platform/gui/dialog_template.h"

constexpr int IDC_DISK_TREE = 1005;
constexpr int IDC_DISK_LIST = 1029;

// The ids of the two drives do not run in parallel: insert is 1007 and 1008, but eject is 1006 and
// 1010. Code that serves both drives has to name each id and cannot add an offset.
constexpr int IDC_DRIVE_A_EJECT = 1006;
constexpr int IDC_DRIVE_A_INSERT = 1007;
constexpr int IDC_DRIVE_A_PROTECT = 1011;
constexpr int IDC_DRIVE_A_TRACKS = 1013;
constexpr int IDC_DRIVE_A_SECTORS = 1014;
constexpr int IDC_DRIVE_A_SIDES = 1015;
constexpr int IDC_DRIVE_A_FULL = 1043;
constexpr int IDC_DRIVE_A_EMPTY = 1044;
constexpr int IDC_DRIVE_A_NAME = 1050;

constexpr int IDC_DRIVE_B_INSERT = 1008;
constexpr int IDC_DRIVE_B_EJECT = 1010;
constexpr int IDC_DRIVE_B_PROTECT = 1012;
constexpr int IDC_DRIVE_B_TRACKS = 1016;
constexpr int IDC_DRIVE_B_SECTORS = 1017;
constexpr int IDC_DRIVE_B_SIDES = 1018;
constexpr int IDC_DRIVE_B_FULL = 1045;
constexpr int IDC_DRIVE_B_EMPTY = 1046;
// Drive A has no counterpart to this check box.
constexpr int IDC_DRIVE_B_PRESENT = 1049;
constexpr int IDC_DRIVE_B_NAME = 1051;

constexpr int IDC_IMAGE_NAME = 1019;
constexpr int IDC_IMAGE_SIZE = 1020;
constexpr int IDC_IMAGE_FORMAT = 1021;
constexpr int IDC_IMAGE_TRACKS = 1022;
constexpr int IDC_IMAGE_SECTORS = 1023;
constexpr int IDC_IMAGE_SIDES = 1024;
constexpr int IDC_IMAGE_CAPACITY = 1026;
constexpr int IDC_IMAGE_COMPRESSION = 1027;
constexpr int IDC_IMAGE_BOOT_SECTOR = 1028;
constexpr int IDC_IMAGE_NONE = 1047;
constexpr int IDC_IMAGE_READABLE = 1048;

// A const object is private to its source file by default. This declaration, included there, is
// what makes the definition visible to others.
extern const DialogTemplate DISK_DIALOG;
