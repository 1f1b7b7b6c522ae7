# Writes tone440.ogg (0.5 s of a mono 440 Hz sine at 44.1 kHz) through libvorbisenc: python3 make_tone440.py tone440.ogg
import ctypes, math, sys
ogg = ctypes.CDLL("libogg.so.0")
vorbis = ctypes.CDLL("libvorbis.so.0")
enc = ctypes.CDLL("libvorbisenc.so.2")

class Packet(ctypes.Structure):
    _fields_ = [("packet", ctypes.c_void_p), ("bytes", ctypes.c_long), ("b_o_s", ctypes.c_long),
                ("e_o_s", ctypes.c_long), ("granulepos", ctypes.c_int64), ("packetno", ctypes.c_int64)]
class Page(ctypes.Structure):
    _fields_ = [("header", ctypes.POINTER(ctypes.c_ubyte)), ("header_len", ctypes.c_long),
                ("body", ctypes.POINTER(ctypes.c_ubyte)), ("body_len", ctypes.c_long)]

def blob(): return ctypes.create_string_buffer(8192)
vi, vc, vd, vb, os_ = blob(), blob(), blob(), blob(), blob()
rate, seconds, freq = 44100, 0.5, 440.0
vorbis.vorbis_info_init(vi)
assert enc.vorbis_encode_init_vbr(vi, ctypes.c_long(1), ctypes.c_long(rate), ctypes.c_float(0.4)) == 0
vorbis.vorbis_comment_init(vc)
vorbis.vorbis_analysis_init(vd, vi)
vorbis.vorbis_block_init(vd, vb)
ogg.ogg_stream_init(os_, 1234)
out = bytearray()
def write_page(pg):
    out.extend(ctypes.string_at(pg.header, pg.header_len)); out.extend(ctypes.string_at(pg.body, pg.body_len))
h, hc, hcode = Packet(), Packet(), Packet()
vorbis.vorbis_analysis_headerout(vd, vc, ctypes.byref(h), ctypes.byref(hc), ctypes.byref(hcode))
for p in (h, hc, hcode): ogg.ogg_stream_packetin(os_, ctypes.byref(p))
pg = Page()
while ogg.ogg_stream_flush(os_, ctypes.byref(pg)): write_page(pg)
vorbis.vorbis_analysis_buffer.restype = ctypes.POINTER(ctypes.POINTER(ctypes.c_float))
n = int(rate * seconds)
buf = vorbis.vorbis_analysis_buffer(vd, n)
for i in range(n): buf[0][i] = 0.5 * math.sin(2 * math.pi * freq * i / rate)
vorbis.vorbis_analysis_wrote(vd, n)
vorbis.vorbis_analysis_wrote(vd, 0)
op = Packet()
while vorbis.vorbis_analysis_blockout(vd, vb) == 1:
    vorbis.vorbis_analysis(vb, None)
    vorbis.vorbis_bitrate_addblock(vb)
    while vorbis.vorbis_bitrate_flushpacket(vd, ctypes.byref(op)):
        ogg.ogg_stream_packetin(os_, ctypes.byref(op))
        while ogg.ogg_stream_pageout(os_, ctypes.byref(pg)): write_page(pg)
while ogg.ogg_stream_flush(os_, ctypes.byref(pg)): write_page(pg)
open(sys.argv[1], "wb").write(out)
print(len(out))
