/*
 * Defines the plain values shared by the port, its event thread and its settings store. The thread
 * translates event sets to and from device masks, and the store walks the group numbers in order.
 */
#pragma once
// Setting and event enumerations of the serial port component, one byte each, and their sets.
#include <cstdint>

enum TBaudRate : uint8_t {
    brCustom, br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400, br56000,
    br57600, br115200, br128000, br256000
};
enum TStopBits : uint8_t { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TDataBits : uint8_t { dbFive, dbSix, dbSeven, dbEight };
enum TParityBits : uint8_t { prNone, prOdd, prEven, prMark, prSpace };
enum TDTRFlowControl : uint8_t { dtrDisable, dtrEnable, dtrHandshake };
enum TRTSFlowControl : uint8_t { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
enum TFlowControl : uint8_t { fcHardware, fcSoftware, fcNone, fcCustom };
enum TSerialEvent : uint8_t { evRxChar, evTxEmpty, evRxFlag, evRing, evBreak, evCTS, evDSR, evError, evRLSD, evRx80Full };
// The eight values fill TSerialErrors exactly, ceTxFull being bit 7; a ninth would need a wider
// set type.
enum TSerialError : uint8_t { ceFrame, ceRxParity, ceOverrun, ceBreak, ceIO, ceMode, ceRxOver, ceTxFull };
enum TSyncMethod : uint8_t { smThreadSync, smWindowSync, smNone };
// The numeric order is the order in which groups are stored and loaded.
enum TStoredGroup : uint8_t { sgBasic, sgOthers, sgParity, sgBuffer, sgTimeouts, sgFlowControl };

// Sets: bit n stands for the value n.
using TSerialEvents = uint16_t;
using TSerialErrors = uint8_t;
using TStoredGroups = uint8_t;

// For example, evError is 7, so its set is 0x80.
constexpr TSerialEvents EventSet(TSerialEvent e) { return TSerialEvents(1u << e); }
constexpr TSerialErrors ErrorSet(TSerialError e) { return TSerialErrors(1u << e); }
constexpr TStoredGroups GroupSet(TStoredGroup g) { return TStoredGroups(1u << g); }
// Relies on evRx80Full being the last event: its value 9 gives ten bits, 0x3FF.
constexpr TSerialEvents AllSerialEvents = (1u << (evRx80Full + 1)) - 1;
