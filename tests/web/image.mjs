// Frames read back from the page, as RGB pixels with (0, 0) at the top left: from the probe
// (RGBA, rows top down) and from PNG screenshots and icons (8-bit RGB or RGBA, not interlaced,
// their opacity kept too).
import { inflateSync } from 'node:zlib';

export class Image {
  constructor(width, height, rgb) {
    this.width = width;
    this.height = height;
    this.rgb = rgb;  // 3 bytes a pixel, rows top down
  }

  at(x, y) {
    const i = (y * this.width + x) * 3;
    return (this.rgb[i] << 16) | (this.rgb[i + 1] << 8) | this.rgb[i + 2];
  }

  // RGBA pixels, rows top down, as the probe reads them from either kind of canvas.
  static fromRgba(width, height, rgba) {
    const rgb = Buffer.alloc(width * height * 3);
    for (let p = 0; p < width * height; ++p) rgb.set(rgba.subarray(4 * p, 4 * p + 3), 3 * p);
    return new Image(width, height, rgb);
  }

  static fromPng(png) {
    let offset = 8;
    let width = 0, height = 0, channels = 0;
    const data = [];
    while (offset < png.length) {
      const length = png.readUInt32BE(offset);
      const type = png.toString('latin1', offset + 4, offset + 8);
      const body = png.subarray(offset + 8, offset + 8 + length);
      if (type === 'IHDR') {
        width = body.readUInt32BE(0);
        height = body.readUInt32BE(4);
        const [depth, colorType, , , interlace] = body.subarray(8, 13);
        if (depth !== 8 || interlace !== 0 || (colorType !== 2 && colorType !== 6)) {
          throw new Error(`unexpected PNG: depth ${depth}, colour type ${colorType}, interlace ${interlace}`);
        }
        channels = colorType === 6 ? 4 : 3;
      } else if (type === 'IDAT') {
        data.push(body);
      }
      offset += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
      const filter = raw[y * (stride + 1)];
      const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
      for (let i = 0; i < stride; ++i) {
        const left = i >= channels ? pixels[y * stride + i - channels] : 0;
        const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
        const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
        let predicted = 0;
        if (filter === 1) predicted = left;
        else if (filter === 2) predicted = up;
        else if (filter === 3) predicted = (left + up) >> 1;
        else if (filter === 4) {
          const p = left + up - upLeft;
          const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
          predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
        }
        pixels[y * stride + i] = (line[i] + predicted) & 0xff;
      }
    }
    const rgb = Buffer.alloc(width * height * 3);
    const alpha = Buffer.alloc(width * height, 0xff);
    for (let p = 0; p < width * height; ++p) {
      rgb.set(pixels.subarray(p * channels, p * channels + 3), p * 3);
      if (channels === 4) alpha[p] = pixels[p * channels + 3];
    }
    const image = new Image(width, height, rgb);
    image.alpha = alpha;
    return image;
  }

  // The opacity of the pixel at (x, y), 0 to 255: a PNG's own, else opaque.
  alphaAt(x, y) { return this.alpha ? this.alpha[y * this.width + x] : 0xff; }
}
