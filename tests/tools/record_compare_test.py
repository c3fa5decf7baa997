#!/usr/bin/env python3
"""The record comparison reads every shape of record table and names each difference from the .proto files."""
import shutil
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import record_compare  # noqa: E402

PROTO = """
syntax = "proto2";
package MSG;

enum MsgTypes {
    MSG_DUEL_REQ = 500001;
    MSG_DUEL_RES = 500003;  // The write-up says 500002.
}

// MSG_DUEL_REQ
message MsgDuelReq {
    required uint64 rivalId = 1;
    optional uint32 stake = 3;  // Tag 2 in the write-up.
}

// MSG_DUEL_REQ
message MsgDuelRes {
    optional uint32 errorCode = 1;  // Required in the write-up.
    repeated float odds = 2;  // uint32 in the write-up.
}

message MsgDuelCard {
    required uint32 cardId = 1;
    message MsgDuelCardFace {
        required string face = 1;
    }
    required bool isGold = 2;
}

message MsgDuelPing {
    optional uint32 seq = 1;
    required uint32 round = 2;  // Optional in the write-up.
}

message MsgDuelHistory {
    repeated MsgDuelCard cards = 1;
    required uint32 wins = 2;  // Not in the write-up.
}

message MsgDuelLeaveReq {
    required uint32 seat = 1;
}

message MsgDuelLeaveRes {
    required uint64 seat = 1;  // uint32 in the write-up.
}

message MsgDuelBuyReq {
    required uint32 count = 1;
}

message MsgDuelBuyRes {
    optional uint32 count = 1;  // Required in the write-up.
}

message MsgDuelWatchSync {
    repeated MsgDuelCard cards = 2;  // Tag 1 in the write-up.
}

message MsgDuelGoldSync {
    required uint32 goldVal = 1;
    repeated MsgDuelGoldInfo info = 2;
}

message MsgDuelGemSync {
    required uint32 gemVal = 1;
    repeated MsgDuelCard info = 2;  // MsgDuelGemInfo in the write-up.
}

message MsgDuelGoldInfo {
    required uint32 id = 1;
}

message MsgDuelLog {
    optional string note1 = 5;
    optional string note2 = 6;
    optional string note3 = 8;  // Tag 7 in the write-up.
}

message MsgDuelEnvelope {
    required bytes body = 1;
}

message MsgDuelRelay {
    required uint32 body = 1;  // bytes in the write-up.
}

message MsgDuelClock {
    required uint64 now = 1;  // uint32 in the write-up.
}
"""

DOC = """
`MsgDuelReq`: `MSG_DUEL_REQ` = 500001, C to S.

| Field | Tag | Label | Type | Default | Meaning |
|---|---|---|---|---|---|
| `rivalId` | 1 | required | uint64 | - | The rival. |
| `stake` | 2 | optional | uint32 | 0 | The stake. |

*`MsgDuelRes`: the reply*

| Tag | Field | Type | Label | Meaning |
|---|---|---|---|---|
| 1 | `errorCode` | uint32 | required | 0 on success |
| 2 | `odds` | uint32 | repeated | the odds |

| Record | Field | Tag | Rule | Kind |
|---|---|---|---|---|
| `MsgDuelCard` | `cardId` | 1 | required | uint32 |
| | `isGold` | 2 | required | bool |
| `MsgDuelCardFace` (nested) | `face` | 1 | required | string |

`MsgDuelPing`, whose presence has a column of its own, and its fields' kinds alone:

| Field | Tag | Kind | Presence |
|---|---|---|---|
| `seq` | 1 | uint32 | optional |
| `round` | 2 | uint32 | optional |

| Field | Tag | Type |
|---|---|---|
| `seq` | 1 | uint32 |

| Record | Fields (tag, rule, kind) | Meaning |
|---|---|---|
| `MsgDuelHistory` | `cards` (1, repeated, `MsgDuelCard`), `rounds` (3, required, uint32) | the past duels |

`MsgDuelLeaveReq` (500010) and `MsgDuelLeaveRes` (500011) have the same single field:

| field | tag | label | kind |
|---|---|---|---|
| `seat` | 1 | required | uint32 |

| record | field | tag | label | kind |
|---|---|---|---|---|
| `MsgDuelBuyReq`, `MsgDuelBuyRes` | `count` | 1 | required | uint32 |

`MsgDuelWatchSync` (500020): `cards` tag 1, repeated `MsgDuelCard`: the cards on show.

| Id | `MsgTypes` member | Record |
|---|---|---|
| 500001 | `MSG_DUEL_REQ` | `MsgDuelReq` |
| 500002 | `MSG_DUEL_RES` | `MsgDuelRes` |
| 500004 | `MSG_DUEL_END_SYNC` | `MsgDuelEndSync` |

`MsgDuelGoldSync` (500030) and `MsgDuelGemSync` (500031), twins with a name column each:

| Field (gold) | Field (gem) | Tag | Type | Presence |
|---|---|---|---|---|
| `goldVal` | `gemVal` | 1 | uint32 | required |
| `info` | `info` | 2 | `MsgDuelGoldInfo` or `MsgDuelGemInfo` | repeated |

`MsgDuelGoldInfo`:

| Field | Tag | Type | Label, default |
|---|---|---|---|
| `id` | 1 | uint32 | required, unset |

`MsgDuelLog`:

| Field | Tag | Type | Label, default |
|---|---|---|---|
| `note1` to `note3` | 5 to 7 | string | optional, default empty string each |

The two envelopes `MsgDuelEnvelope` and `MsgDuelRelay` have one layout:

| Field | Tag | Type |
|---|---|---|
| `body` | 1 | bytes |

| Record | Fields | Message type |
|---|---|---|
| `MsgDuelClock` | `now`, tag 1, uint32 (varint), required: the server's clock | `MSG_DUEL_REQ` (500001) |
"""


class Compare(unittest.TestCase):
    def test_names_every_difference_of_every_table_shape(self):
        folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        (folder / "duel.proto").write_text(textwrap.dedent(PROTO))
        (folder / "duel.md").write_text(textwrap.dedent(DOC))
        proto_records, proto_ids = record_compare.read_protos(folder)
        doc_records, doc_ids, pairs = record_compare.read_docs([str(folder / "duel.md")])
        differences, fields = record_compare.compare(proto_records, proto_ids, doc_records, doc_ids, pairs)
        self.assertEqual(sorted(differences), sorted([
            "MsgDuelReq.stake: tag 3, documented 2",
            "MsgDuelRes.errorCode: label optional, documented required",
            "MsgDuelRes.odds: kind float, documented uint32",
            "MsgDuelPing.round: label required, documented optional",
            "MsgDuelHistory.rounds: missing (tag 3 required uint32)",
            "MsgDuelHistory.wins: not documented",
            "id MSG_DUEL_RES: 500003, documented 500002",
            "id MSG_DUEL_END_SYNC: not in MsgTypes",
            "record MsgDuelEndSync: no such message",
            "record MsgDuelRes: carried by MSG_DUEL_REQ, documented MSG_DUEL_RES",
            "MsgDuelLeaveRes.seat: kind uint64, documented uint32",
            "MsgDuelBuyRes.count: label optional, documented required",
            "MsgDuelWatchSync.cards: tag 2, documented 1",
            "MsgDuelGemSync.info: kind MsgDuelCard, documented MsgDuelGemInfo",
            "MsgDuelLog.note3: tag 8, documented 7",
            "MsgDuelRelay.body: kind uint32, documented bytes",
            "MsgDuelClock.now: kind uint64, documented uint32",
        ]))
        self.assertEqual(fields, 27)


if __name__ == "__main__":
    unittest.main()
