// The web page's cost floors, for bench/web/measure.mjs, which serves this in the fountain's
// page in place of the program, after a script that defines fountainFont (the glyph rows of
// the kit's font, byte by byte). With ?scene the same scene as the
// fountain (three launches a frame with the same draws, the 22-gon discs, the two text lines)
// drawn the cheapest way at hand: particles in one array, all discs in one draw call, all text
// in another; without, only the clear. Both on the same canvas, context and pacing as the
// fountain's page (a pass on the first animation frame at or after its deadline, lateness up
// to 8 ms made up).
(() => {
  const isScene = new URLSearchParams(location.search).has('scene');
  const canvas = document.getElementById('canvas');
  const gl = canvas.getContext('webgl', { alpha: false, antialias: false, depth: true, stencil: false });
  const width = canvas.width, height = canvas.height;
  const sides = 22, budget = 33, madeUp = 8;

  const program = gl.createProgram();
  for (const [type, source] of [
    [gl.VERTEX_SHADER, 'attribute vec2 position; uniform vec2 scale;' +
      'void main() { gl_Position = vec4(position * scale + vec2(-1.0, 1.0), 0.0, 1.0); gl_PointSize = 1.0; }'],
    [gl.FRAGMENT_SHADER, 'precision mediump float; uniform vec3 color;' +
      'void main() { gl_FragColor = vec4(color, 1.0); }']]) {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    gl.attachShader(program, shader);
  }
  gl.bindAttribLocation(program, 0, 'position');
  gl.linkProgram(program);
  gl.useProgram(program);
  const scaleUniform = gl.getUniformLocation(program, 'scale');
  const colorUniform = gl.getUniformLocation(program, 'color');
  gl.clearColor(0, 0, 0, 1);

  const maxDiscs = 2048;
  const indices = new Uint16Array(maxDiscs * (sides - 2) * 3);
  for (let d = 0, i = 0; d < maxDiscs; ++d) {
    for (let k = 1; k + 1 < sides; ++k) indices.set([d * sides, d * sides + k, d * sides + k + 1], (i++) * 3);
  }
  gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  const cosines = [], sines = [];
  for (let k = 0; k < sides; ++k) {
    cosines.push(Math.cos(k * 2 * Math.PI / sides));
    sines.push(Math.sin(k * 2 * Math.PI / sides));
  }
  const discVertices = new Float32Array(maxDiscs * sides * 2);
  const textPoints = new Float32Array(2 * 14 * 8 * 64);

  let particles = [];
  function update() {
    particles = particles.filter((p) => p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height);
    for (const p of particles) {
      p.x += p.vx;
      p.y += p.vy;
    }
    for (let n = 0; n < 3; ++n) {
      const speed = 3 + Math.random() * 3;
      const direction = (-90 - 20 + Math.random() * 40) * Math.PI / 180;
      particles.push({ x: 640, y: 710, vx: speed * Math.cos(direction), vy: speed * Math.sin(direction), r: speed });
    }
  }

  function inkText(text, x, baseline, into, start) {
    let count = start;
    for (let c = 0; c < text.length; ++c) {
      const rows = fountainFont[text.charCodeAt(c)];
      for (let k = 0; k < 14; ++k) {
        for (let bit = 0; bit < 8; ++bit) {
          if ((rows[k] >> (7 - bit)) & 1) {
            into[2 * count] = x + 8 * c + bit + 0.5;
            into[2 * count + 1] = baseline + 2 - k + 0.5;
            ++count;
          }
        }
      }
    }
    return count;
  }

  let deadline = 0, frames = 0, previous = 0, rate = 30;
  function frame(time) {
    requestAnimationFrame(frame);
    if (frames > 0 && time < deadline) return;
    deadline = (frames > 0 ? Math.max(deadline, time - madeUp) : time - madeUp) + budget;
    if (isScene) update();
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    if (isScene) {
      const count = Math.min(particles.length, maxDiscs);
      for (let d = 0; d < count; ++d) {
        const p = particles[d];
        for (let k = 0; k < sides; ++k) {
          discVertices[(d * sides + k) * 2] = p.x + p.r * cosines[k];
          discVertices[(d * sides + k) * 2 + 1] = p.y + p.r * sines[k];
        }
      }
      gl.uniform2f(scaleUniform, 2 / width, -2 / height);
      gl.uniform3f(colorUniform, 1, 1, 1);
      gl.bufferData(gl.ARRAY_BUFFER, discVertices.subarray(0, count * sides * 2), gl.STREAM_DRAW);
      gl.drawElements(gl.TRIANGLES, count * (sides - 2) * 3, gl.UNSIGNED_SHORT, 0);
      if (previous) rate = 0.9 * rate + 0.1 * (1000 / (time - previous));
      previous = time;
      let points = inkText('FPS: ' + rate.toFixed(7), 10, 20, textPoints, 0);
      points = inkText('Particles: ' + particles.length, 10, 30, textPoints, points);
      gl.uniform3f(colorUniform, 1, 0, 128 / 255);
      gl.bufferData(gl.ARRAY_BUFFER, textPoints.subarray(0, points * 2), gl.STREAM_DRAW);
      gl.drawArrays(gl.POINTS, 0, points);
    }
    ++frames;
  }
  requestAnimationFrame(frame);
})();
